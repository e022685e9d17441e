#pragma once
// The common frame of a tab page: its headline in bold on a coloured strip across the top, a
// decorative picture on a green panel at the left, and the page's own controls beside it.

#include <QWidget>

class QLabel;

class PageFrame : public QWidget {
    Q_OBJECT
public:
    // `page` chooses the decorative picture; `withPicture` false leaves the green panel out.
    PageFrame(const QString& headline, int page, bool withPicture = true, QWidget* parent = nullptr);

    // Where the page puts its controls.
    QWidget* body() const { return body_; }
    QLabel* headline() const { return headline_; }

private:
    QLabel* headline_;
    QWidget* body_;
};

// The colour of the headline strip.
inline constexpr unsigned kHeadlineColor = 0xF0CAA6;
