#pragma once
// The two messages that reach the main window from outside its own code: progress (sent
// synchronously) and a scanned image (posted by the scanning library).

#include <QEvent>

#include <cstdint>

namespace AppEvents {
// Progress in per cent.
inline const QEvent::Type kProgress = static_cast<QEvent::Type>(QEvent::User + 0x400);
// A scanned image waits in the scanning library under `token`.
inline const QEvent::Type kScannedImage = static_cast<QEvent::Type>(QEvent::User + 0x401);
} // namespace AppEvents

class ProgressEvent : public QEvent {
public:
    explicit ProgressEvent(int percent) : QEvent(AppEvents::kProgress), percent_(percent) {}
    int percent() const { return percent_; }

private:
    int percent_;
};

class ScannedImageEvent : public QEvent {
public:
    explicit ScannedImageEvent(uint32_t token) : QEvent(AppEvents::kScannedImage), token_(token) {}
    uint32_t token() const { return token_; }

private:
    uint32_t token_;
};
