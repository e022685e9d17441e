/*
 * Opens a SANE device, mirrors its settings in options_ and runs scans and previews. open() takes
 * the shared session before the handle and fills the mirror with reload(). Changes to settings go
 * through control(), which passes the value to the driver and then rebuilds the mirror, so a
 * pointer from option() must not be used after a setter has run. scan() starts one frame after
 * another and feeds the blocks to a FrameAssembler until the image is complete. previewScan()
 * wraps scan() in temporary settings and puts the old ones back afterwards.
 */
#include "acquire/ScanDevice.h"

#include "acquire/AcquireTexts.h"
#include "acquire/FrameAssembler.h"
#include "acquire/SaneTranslations.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace {

SANE_Handle h(void* handle) { return static_cast<SANE_Handle>(handle); }

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// SANE's fixed type keeps 16 bits after the point, so the word 98304 stands for 1.5; words of
// other types are plain whole numbers.
double wordToDouble(SANE_Word w, SANE_Value_Type type) { return type == SANE_TYPE_FIXED ? SANE_UNFIX(w) : w; }

SANE_Word doubleToWord(double v, SANE_Value_Type type)
{
    if (type == SANE_TYPE_FIXED)
        return SANE_FIX(v);
    if (type == SANE_TYPE_BOOL)
        return v != 0.0 ? SANE_TRUE : SANE_FALSE;
    // Rounds to the nearest whole number: 299.7 becomes 300, where a bare cast would cut it to
    // 299.
    return static_cast<SANE_Word>(std::lround(v));
}

ScanOptionType optionType(SANE_Value_Type t)
{
    switch (t) {
    case SANE_TYPE_BOOL:
        return ScanOptionType::Bool;
    case SANE_TYPE_INT:
        return ScanOptionType::Int;
    case SANE_TYPE_FIXED:
        return ScanOptionType::Fixed;
    case SANE_TYPE_STRING:
        return ScanOptionType::String;
    case SANE_TYPE_BUTTON:
        return ScanOptionType::Button;
    default:
        // Besides real groups this catches types not listed above; reload() then treats them as
        // headings and reads no value.
        return ScanOptionType::Group;
    }
}

ScanFrameKind frameKind(SANE_Frame f)
{
    switch (f) {
    case SANE_FRAME_RGB:
        return ScanFrameKind::Rgb;
    case SANE_FRAME_RED:
        return ScanFrameKind::Red;
    case SANE_FRAME_GREEN:
        return ScanFrameKind::Green;
    case SANE_FRAME_BLUE:
        return ScanFrameKind::Blue;
    default:
        return ScanFrameKind::Gray;
    }
}

std::string assemblyText(AssemblyError e)
{
    switch (e) {
    case AssemblyError::TooLarge:
        return AcquireTexts::kImageTooLarge;
    case AssemblyError::OutOfMemory:
        return AcquireTexts::kOutOfMemory;
    case AssemblyError::NoData:
        return AcquireTexts::kNoImageData;
    default:
        // Errors without a case of their own end up here, so a new AssemblyError needs one to get
        // its own message.
        return AcquireTexts::kUnsupportedFormat;
    }
}

// The entry of a list nearest to `v`.
double nearest(const std::vector<double>& list, double v)
{
    // The list must not be empty; allowed() checks that. On a tie the earlier entry stays: 150 in
    // {100, 200} gives 100.
    double best = list.front();
    for (double w : list)
        if (std::fabs(w - v) < std::fabs(best - v))
            best = w;
    return best;
}

// Fits a value to the option's limits: 2400 in a range of 50 to 1200 becomes 1200, and a word list
// gives its nearest entry. The range's step (quant) is not applied here, and other options keep
// the value as it is.
double allowed(const ScanOption& o, double v)
{
    if (o.constraint == ScanConstraint::Range)
        return std::clamp(v, o.min, o.max);
    if (o.constraint == ScanConstraint::WordList && !o.words.empty())
        return nearest(o.words, v);
    return v;
}

bool contains(const std::vector<std::string>& list, const std::string& s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}

} // namespace

std::string scanUnitText(ScanUnit unit)
{
    // Words go through text() to follow the language shown; the symbols are the same in each
    // language. No unit gives an empty text.
    switch (unit) {
    case ScanUnit::Pixel:
        return text(FW_TEXT("AcquireTexts", "Pixel"));
    case ScanUnit::Bit:
        return text(FW_TEXT("AcquireTexts", "Bit"));
    case ScanUnit::Mm:
        return "mm";
    case ScanUnit::Dpi:
        return "dpi";
    case ScanUnit::Percent:
        return "%";
    case ScanUnit::Microsecond:
        return "µs";
    default:
        return "";
    }
}

std::unique_ptr<ScanDevice> ScanDevice::open(const std::string& name, std::string* error)
{
    std::string why;
    // SANE must be initialised before sane_open, so the session comes first.
    auto session = SaneSession::acquire(&why);
    if (!session) {
        if (error)
            *error = why;
        return nullptr;
    }
    SANE_Handle handle = nullptr;
    const SANE_Status status = sane_open(name.c_str(), &handle);
    if (status != SANE_STATUS_GOOD || !handle) {
        if (error)
            *error = AcquireTexts::couldNotOpenScanner(name, saneStatusText(status));
        return nullptr;
    }
    std::unique_ptr<ScanDevice> device(new ScanDevice);
    // The device shares the session, which keeps SANE running for as long as the device lives.
    // Once handle_ is set, the destructor closes it, even if reload() throws.
    device->session_ = std::move(session);
    device->handle_ = handle;
    device->name_ = name;
    device->reload();
    return device;
}

ScanDevice::~ScanDevice()
{
    // Runs before the members are destroyed, so session_ still holds SANE open while the handle is
    // closed.
    if (handle_)
        sane_close(h(handle_));
}

// Rebuilds the mirror from nothing, which ends the life of all options handed out before. If the
// driver does not tell its option count, the mirror stays empty and option() finds nothing.
void ScanDevice::reload()
{
    options_.clear();
    SANE_Int count = 0;
    // Option 0 holds the number of options, itself included: a count of 40 means that the loop
    // visits 1 to 39.
    if (sane_control_option(h(handle_), 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
        return;
    std::string group;
    for (SANE_Int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(h(handle_), i);
        if (!d)
            continue;
        ScanOption o;
        o.index = i;
        // Drivers may leave these pointers null, and a std::string must not be built from null.
        // The texts are copied, so the mirror does not depend on the descriptor.
        o.name = d->name ? d->name : "";
        o.title = d->title ? d->title : o.name;
        o.description = d->desc ? d->desc : "";
        o.type = optionType(d->type);
        if (o.type == ScanOptionType::Group) {
            // A group is a heading in the driver's flat list: its title applies to the options
            // that follow, up to the next group.
            group = o.title;
            o.group = group;
            options_.push_back(std::move(o));
            continue;
        }
        o.group = group;
        // SANE numbers its units from 0 (none) to 6 (microsecond), and the cast relies on ScanUnit
        // using the same numbers. A value outside is pulled to the nearer end.
        o.unit = static_cast<ScanUnit>(std::clamp<int>(d->unit, 0, 6));
        o.active = SANE_OPTION_IS_ACTIVE(d->cap);
        o.settable = SANE_OPTION_IS_SETTABLE(d->cap);
        o.readable = (d->cap & SANE_CAP_SOFT_DETECT) != 0;
        o.advanced = (d->cap & SANE_CAP_ADVANCED) != 0;
        o.automatic = (d->cap & SANE_CAP_AUTOMATIC) != 0;
        const bool wordType = d->type == SANE_TYPE_BOOL || d->type == SANE_TYPE_INT || d->type == SANE_TYPE_FIXED;
        // The descriptor gives its size in bytes: 1024 bytes of 4-byte words make 256 values, as
        // in a gamma table. Strings count as one value.
        o.count = wordType ? std::max<int>(1, d->size / static_cast<int>(sizeof(SANE_Word))) : 1;
        switch (d->constraint_type) {
        case SANE_CONSTRAINT_RANGE:
            if (d->constraint.range) {
                o.constraint = ScanConstraint::Range;
                o.min = wordToDouble(d->constraint.range->min, d->type);
                o.max = wordToDouble(d->constraint.range->max, d->type);
                o.quant = wordToDouble(d->constraint.range->quant, d->type);
            }
            break;
        case SANE_CONSTRAINT_WORD_LIST:
            if (d->constraint.word_list) {
                o.constraint = ScanConstraint::WordList;
                // The first word is the number of entries, not an entry: {3, 100, 200, 300} yields
                // 100, 200 and 300.
                for (SANE_Int k = 1; k <= d->constraint.word_list[0]; ++k)
                    o.words.push_back(wordToDouble(d->constraint.word_list[k], d->type));
            }
            break;
        case SANE_CONSTRAINT_STRING_LIST:
            if (d->constraint.string_list) {
                o.constraint = ScanConstraint::StringList;
                // String lists carry no count; a null pointer ends them.
                for (int k = 0; d->constraint.string_list[k]; ++k)
                    o.strings.emplace_back(d->constraint.string_list[k]);
            }
            break;
        default:
            break;
        }
        // An inactive option has no value to ask for. If reading fails, the option is still
        // listed, with numbers or text left empty.
        if (o.active && o.readable && d->size > 0) {
            if (wordType) {
                std::vector<SANE_Word> words(static_cast<std::size_t>(o.count));
                if (sane_control_option(h(handle_), i, SANE_ACTION_GET_VALUE, words.data(), nullptr) == SANE_STATUS_GOOD)
                    for (SANE_Word w : words)
                        o.numbers.push_back(wordToDouble(w, d->type));
            } else if (d->type == SANE_TYPE_STRING) {
                // One byte more than the driver may fill, so the text ends in a zero byte even if
                // the driver uses the full size.
                std::vector<char> text(static_cast<std::size_t>(d->size) + 1, '\0');
                if (sane_control_option(h(handle_), i, SANE_ACTION_GET_VALUE, text.data(), nullptr) == SANE_STATUS_GOOD)
                    o.text = text.data();
            }
        }
        options_.push_back(std::move(o));
    }
}

// Skips groups, since a heading has no value to read or set. The first option of that name wins,
// and the pointer holds only until the next reload().
const ScanOption* ScanDevice::option(const std::string& name) const
{
    for (const ScanOption& o : options_)
        if (o.type != ScanOptionType::Group && o.name == name)
            return &o;
    return nullptr;
}

// The one way from the setters to the driver. SANE is told no length, so for an option with a
// value the buffer must be as large as the descriptor's size.
bool ScanDevice::control(const std::string& name, int action, void* value, std::string* error)
{
    const ScanOption* o = option(name);
    // Reading needs only that the option exists; other actions also need it to be editable. An
    // unknown setting is reported by its name, a known one by its translated title.
    if (!o || (action != SANE_ACTION_GET_VALUE && !o->editable())) {
        if (error)
            *error = AcquireTexts::settingRejected(o ? SaneTranslations::shown().translate(o->title) : name,
                                                   saneStatusText(SANE_STATUS_UNSUPPORTED));
        return false;
    }
    // The title as the settings dialog shows it.
    const std::string title = SaneTranslations::shown().translate(o->title);
    SANE_Int info = 0;
    const SANE_Status status =
        sane_control_option(h(handle_), o->index, static_cast<SANE_Action>(action), value, &info);
    // This also runs after a failure, so the mirror shows what the driver holds now. It clears the
    // option behind o, which is why the title was copied beforehand.
    reload(); // one setting may change the range or the presence of others
    if (status != SANE_STATUS_GOOD) {
        if (error)
            *error = AcquireTexts::settingRejected(title, saneStatusText(status));
        return false;
    }
    return true;
}

bool ScanDevice::setNumbers(const std::string& name, const std::vector<double>& values, std::string* error)
{
    const ScanOption* o = option(name);
    if (!o || o->type == ScanOptionType::String || o->type == ScanOptionType::Button)
        return control(name, SANE_ACTION_SET_VALUE, nullptr, error);
    const auto type = static_cast<SANE_Value_Type>(o->type == ScanOptionType::Bool    ? SANE_TYPE_BOOL
                                                   : o->type == ScanOptionType::Fixed ? SANE_TYPE_FIXED
                                                                                      : SANE_TYPE_INT);
    // The driver takes the whole array, so each of its words needs a value. With a count of 3,
    // {10} becomes 10, 10, 10 and an empty list becomes zeros; surplus values are dropped.
    std::vector<SANE_Word> words(static_cast<std::size_t>(o->count), 0);
    for (std::size_t k = 0; k < words.size(); ++k) {
        const double v = k < values.size() ? values[k] : (values.empty() ? 0.0 : values.back());
        // A Bool skips the limits because doubleToWord() turns any value but zero into SANE_TRUE.
        words[k] = doubleToWord(o->type == ScanOptionType::Bool ? v : allowed(*o, v), type);
    }
    return control(name, SANE_ACTION_SET_VALUE, words.data(), error);
}

bool ScanDevice::setNumber(const std::string& name, double value, std::string* error)
{
    return setNumbers(name, {value}, error);
}

bool ScanDevice::setBool(const std::string& name, bool value, std::string* error)
{
    return setNumbers(name, {value ? 1.0 : 0.0}, error);
}

bool ScanDevice::setText(const std::string& name, const std::string& value, std::string* error)
{
    const ScanOption* o = option(name);
    if (!o || o->type != ScanOptionType::String)
        return control(name, SANE_ACTION_SET_VALUE, nullptr, error);
    const SANE_Option_Descriptor* d = sane_get_option_descriptor(h(handle_), o->index);
    // The driver may use the option's full size whatever the text's length, so the buffer is at
    // least that large and filled with zeros.
    const std::size_t size = d && d->size > 0 ? static_cast<std::size_t>(d->size) : value.size() + 1;
    std::vector<char> buffer(std::max(size, value.size() + 1), '\0');
    // Leaves room for the closing zero: with a size of 6, "Color" fits and "Lineart" is cut to
    // "Linea".
    std::memcpy(buffer.data(), value.data(), std::min(value.size(), size - 1));
    return control(name, SANE_ACTION_SET_VALUE, buffer.data(), error);
}

bool ScanDevice::setAutomatic(const std::string& name, std::string* error)
{
    // The driver picks the value itself, so none is passed.
    return control(name, SANE_ACTION_SET_AUTO, nullptr, error);
}

bool ScanDevice::press(const std::string& name, std::string* error)
{
    // A button carries no value; setting it is what triggers its action.
    return control(name, SANE_ACTION_SET_VALUE, nullptr, error);
}

bool ScanDevice::setMode(ScanColorMode mode, std::string* error)
{
    const ScanOption* m = option(SANE_NAME_SCAN_MODE);
    // Stays empty if the driver has no mode option. find() then returns nothing and the function
    // ends before m is used at the comparison below.
    const std::vector<std::string> modes = m ? m->strings : std::vector<std::string>{};
    const ScanOption* depth = option(SANE_NAME_BIT_DEPTH);
    // Prefers SANE's standard name, then takes the first mode in the driver's order that contains
    // one of the parts: "24bit Color" matches "color". The parts must be lower case because only
    // the driver's text is lowered.
    auto find = [&](const char* exact, std::initializer_list<const char*> parts) -> std::string {
        if (contains(modes, exact))
            return exact;
        for (const std::string& s : modes)
            for (const char* p : parts)
                if (lower(s).find(p) != std::string::npos)
                    return s;
        return {};
    };
    // Captures depth by reference, so after the new lookup further down it tests the depths
    // offered in the new mode.
    auto depthAllows = [&](double bits) {
        return depth && std::find(depth->words.begin(), depth->words.end(), bits) != depth->words.end();
    };
    std::string chosen;
    double bits = 8;
    switch (mode) {
    case ScanColorMode::Color:
        chosen = find(SANE_VALUE_SCAN_MODE_COLOR, {"color", "colour", "rgb", "farbe"});
        break;
    case ScanColorMode::Gray:
        chosen = find(SANE_VALUE_SCAN_MODE_GRAY, {"gray", "grey", "grau"});
        break;
    case ScanColorMode::Lineart:
        chosen = find(SANE_VALUE_SCAN_MODE_LINEART, {"lineart", "binary", "schwarz"});
        // Without a line art mode, grey at a depth of 1 bit gives the same kind of image, if the
        // driver lists that depth.
        if (chosen.empty() && depthAllows(1)) {
            chosen = find(SANE_VALUE_SCAN_MODE_GRAY, {"gray", "grey", "grau"});
            bits = 1;
        }
        break;
    }
    if (chosen.empty()) {
        if (error)
            *error = AcquireTexts::settingRejected(m ? SaneTranslations::shown().translate(m->title) : "mode",
                                                   saneStatusText(SANE_STATUS_UNSUPPORTED));
        return false;
    }
    // A mode that is already set is not sent again. A non-empty choice came from m's own list, so
    // m is not null here.
    if (m->text != chosen && !setText(SANE_NAME_SCAN_MODE, chosen, error))
        return false;
    // Setting the mode rebuilds the options and may change the depths on offer, so the option is
    // looked up again.
    depth = option(SANE_NAME_BIT_DEPTH);
    // Brings a depth of 16 down to 8, for example. A driver that has no depth setting, or does not
    // list the wanted one, keeps what it has, and that is no error.
    if (depth && depth->editable() && depthAllows(bits) && depth->number() != bits)
        return setNumber(SANE_NAME_BIT_DEPTH, bits, error);
    return true;
}

bool ScanDevice::setResolution(double dpi, std::string* error)
{
    if (option(SANE_NAME_SCAN_RESOLUTION))
        return setNumber(SANE_NAME_SCAN_RESOLUTION, dpi, error);
    // Some drivers set the two directions separately. The vertical one may be absent, but if the
    // horizontal one is missing too, the call fails with a message.
    return setNumber(SANE_NAME_SCAN_X_RESOLUTION, dpi, error) &&
           (!option(SANE_NAME_SCAN_Y_RESOLUTION) || setNumber(SANE_NAME_SCAN_Y_RESOLUTION, dpi, error));
}

double ScanDevice::resolution() const
{
    const ScanOption* o = option(SANE_NAME_SCAN_RESOLUTION);
    if (!o)
        o = option(SANE_NAME_SCAN_X_RESOLUTION);
    // 0 means that the resolution is unknown; previewScan() then leaves it alone.
    return o && o->active ? o->number() : 0.0;
}

// All four corners must be editable and have a range, because setArea() and fullArea() take their
// limits from it.
bool ScanDevice::hasArea() const
{
    for (const char* n : {SANE_NAME_SCAN_TL_X, SANE_NAME_SCAN_TL_Y, SANE_NAME_SCAN_BR_X, SANE_NAME_SCAN_BR_Y}) {
        const ScanOption* o = option(n);
        if (!o || !o->editable() || o->constraint != ScanConstraint::Range)
            return false;
    }
    return true;
}

ScanArea ScanDevice::area() const
{
    auto v = [&](const char* n) {
        const ScanOption* o = option(n);
        return o ? o->number() : 0.0;
    };
    // A corner the driver does not offer counts as 0.
    return ScanArea{v(SANE_NAME_SCAN_TL_X), v(SANE_NAME_SCAN_TL_Y), v(SANE_NAME_SCAN_BR_X), v(SANE_NAME_SCAN_BR_Y)};
}

ScanArea ScanDevice::fullArea() const
{
    const ScanOption* x = option(SANE_NAME_SCAN_BR_X);
    const ScanOption* y = option(SANE_NAME_SCAN_BR_Y);
    const ScanOption* l = option(SANE_NAME_SCAN_TL_X);
    const ScanOption* t = option(SANE_NAME_SCAN_TL_Y);
    if (!x || !y || !l || !t)
        return area();
    // The outer limits of the four ranges, not the area set now. They may differ between modes, so
    // ask again after changing a setting.
    return ScanArea{l->min, t->min, x->max, y->max};
}

// Going from left 10, right 50 straight to left 100, right 150 would pass through left 100, right
// 50. Hence the top left corner first goes to its minimum, then the far corner moves, then the top
// left one takes its place. The first rejection ends the chain and leaves the corners already
// moved where they are.
bool ScanDevice::setArea(const ScanArea& a, std::string* error)
{
    // A device without a scan area counts as success, so callers need not ask first.
    if (!hasArea())
        return true;
    // Set the corners in an order that never makes the area empty on the way.
    return setNumber(SANE_NAME_SCAN_TL_X, option(SANE_NAME_SCAN_TL_X)->min, error) &&
           setNumber(SANE_NAME_SCAN_TL_Y, option(SANE_NAME_SCAN_TL_Y)->min, error) &&
           setNumber(SANE_NAME_SCAN_BR_X, a.right, error) && setNumber(SANE_NAME_SCAN_BR_Y, a.bottom, error) &&
           setNumber(SANE_NAME_SCAN_TL_X, a.left, error) && setNumber(SANE_NAME_SCAN_TL_Y, a.top, error);
}

ScanOutcome ScanDevice::scan(const ScanProgress& progress)
{
    // A request left over from an earlier scan must not stop this one; it counts only if made
    // after this point.
    cancelRequested_ = false;
    ScanOutcome out;
    FrameAssembler frames(static_cast<int32_t>(std::lround(resolution())));
    int lastPercent = -1;
    // Passes on a percentage only when it changes, since many blocks can fall within the same
    // percent.
    auto report = [&](int p) {
        if (progress && p != lastPercent) {
            lastPercent = p;
            progress(p);
        }
    };
    // Ends a scan early. sane_cancel brings the handle back to idle, without which settings could
    // not be changed or a new scan started. out is captured by reference and moved away, so
    // callers must return the result at once.
    auto stop = [&](ScanStatus status, std::string message) {
        sane_cancel(h(handle_));
        out.status = status;
        out.message = std::move(message);
        report(0);
        return std::move(out);
    };
    report(0);
    std::vector<SANE_Byte> buffer(64 * 1024);
    // Each turn reads one frame: three-pass scanners deliver red, green and blue separately, and
    // SANE wants a sane_start for each.
    while (!frames.complete()) {
        if (cancelRequested_)
            return stop(ScanStatus::Cancelled, AcquireTexts::kScanCancelled);
        SANE_Status status = sane_start(h(handle_));
        if (status == SANE_STATUS_CANCELLED)
            return stop(ScanStatus::Cancelled, AcquireTexts::kScanCancelled);
        if (status != SANE_STATUS_GOOD)
            return stop(ScanStatus::Failed, AcquireTexts::scanFailed(saneStatusText(status)));
        // Asked only after sane_start, because before it the parameters are merely an estimate.
        SANE_Parameters p{};
        status = sane_get_parameters(h(handle_), &p);
        if (status != SANE_STATUS_GOOD)
            return stop(ScanStatus::Failed, AcquireTexts::scanFailed(saneStatusText(status)));
        const ScanFrameFormat format{frameKind(p.format), p.last_frame == SANE_TRUE, p.bytes_per_line,
                                     p.pixels_per_line, p.lines, p.depth};
        if (!frames.beginFrame(format))
            return stop(ScanStatus::Failed, assemblyText(frames.error()));
        for (;;) {
            // Cancelling is a flag looked at between reads, so a request takes effect once the
            // read in progress returns.
            if (cancelRequested_)
                return stop(ScanStatus::Cancelled, AcquireTexts::kScanCancelled);
            SANE_Int length = 0;
            status = sane_read(h(handle_), buffer.data(), static_cast<SANE_Int>(buffer.size()), &length);
            // The end of this frame, not of the scan; complete() decides whether another one
            // follows.
            if (status == SANE_STATUS_EOF)
                break;
            if (status == SANE_STATUS_CANCELLED)
                return stop(ScanStatus::Cancelled, AcquireTexts::kScanCancelled);
            if (status != SANE_STATUS_GOOD)
                return stop(ScanStatus::Failed, AcquireTexts::scanFailed(saneStatusText(status)));
            // A good status with no bytes is no error; the loop simply reads again.
            if (length > 0 && !frames.addBytes(buffer.data(), static_cast<std::size_t>(length)))
                return stop(ScanStatus::Failed, assemblyText(frames.error()));
            // The expected size can be unknown, as SANE allows drivers to leave the number of
            // lines open; no percentage is reported then. Otherwise 500 of 2000 bytes give 25. The
            // cap at 99 keeps 100 for a finished image.
            if (frames.expectedBytes() > 0)
                report(static_cast<int>(std::min<int64_t>(99, frames.receivedBytes() * 100 / frames.expectedBytes())));
        }
        frames.endFrame();
    }
    sane_cancel(h(handle_)); // back to idle after the last frame
    out.image = frames.finish();
    // The driver can end without an error and still leave no image, so the assembler's own error
    // supplies the message.
    if (!out.image.hasPixels()) {
        out.status = ScanStatus::Failed;
        out.message = assemblyText(frames.error());
        report(0);
        return out;
    }
    out.status = ScanStatus::Done;
    // 100 marks success; the 0 after it returns the display to rest, as the other endings do.
    report(100);
    report(0);
    return out;
}

ScanOutcome ScanDevice::previewScan(const ScanProgress& progress, ScanArea* previewArea)
{
    // Read before the first change, since afterwards the driver's old values are gone.
    const ScanArea keptArea = area();
    const double keptDpi = resolution();
    // Every change reads the settings again, so look them up anew each time.
    auto previewSettable = [&] {
        const ScanOption* p = option(SANE_NAME_PREVIEW);
        return p && p->editable() && p->type == ScanOptionType::Bool;
    };
    const bool keptPreview = option(SANE_NAME_PREVIEW) && option(SANE_NAME_PREVIEW)->number() != 0.0;
    // Rejected settings do not stop the preview: it runs with whatever the driver accepted.
    std::string ignored;
    if (previewSettable())
        setBool(SANE_NAME_PREVIEW, true, &ignored);
    // Read after switching to preview, because that may change the ranges of the corners.
    const ScanArea full = fullArea();
    if (hasArea())
        setArea(full, &ignored);
    // About 600 pixels along the longer side of the whole area (mm assumed).
    const double longSide = std::max(full.right - full.left, full.bottom - full.top);
    // A longer side of 297 mm gives 600 * 25.4 / 297, about 51 dpi; a driver that lists only 75
    // and 150 then gets 75. The upper limit keeps the preview from being finer than the resolution
    // set before.
    if (keptDpi > 0 && longSide > 0)
        setResolution(std::clamp(600.0 * 25.4 / longSide, 10.0, keptDpi), &ignored);
    // Read back from the driver, which may have rounded or refused the full area, so the caller
    // learns what the image really covers.
    if (previewArea)
        *previewArea = area();

    ScanOutcome out = scan(progress);

    // Restored after a failed or cancelled scan as well. scan() has called sane_cancel by then, so
    // the driver accepts settings again.
    if (previewSettable())
        setBool(SANE_NAME_PREVIEW, keptPreview, &ignored);
    if (keptDpi > 0)
        setResolution(keptDpi, &ignored);
    if (hasArea())
        setArea(keptArea, &ignored);
    return out;
}
