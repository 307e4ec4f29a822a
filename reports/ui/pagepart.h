#pragma once

#include <utility>
#include <vector>

namespace dovrin::reports {

/// A frame or control of a report page as the page's table describes it; the form's `buildParts`
/// makes it, named as the reports and tests find it.
struct PagePart {
    enum class Kind {
        Column,
        Frame,
        Plain,
        Check,
        Options,
        Text,
        Label,
        Note,
        Teams,
        Programme,
        EventGroups,
        Genders,
        Buttons,
        Weights
    };
    explicit PagePart(Kind kind) : kind(kind) { }
    Kind kind;
    const char *name = nullptr; ///< the object name; a frame's is its key in m_frames too
    const char16_t *af = nullptr, *en = nullptr;
    const char16_t *tipAf = nullptr; ///< a check box's tip in Afrikaans; the English form shows its English
    const char16_t *sameTip = nullptr; ///< a text box's tip or a tip given apart, in Afrikaans likewise
    const char *labelName = nullptr; ///< a text box's caption label, where the code changes it
    int number = 0; ///< a list's or the page's index, the first event group
    int columns = 1; ///< the event groups' columns
    const char *markButton = nullptr; ///< the button that marks or clears the whole list
    bool across = false; ///< options side by side
    std::vector<std::pair<const char16_t *, const char16_t *>> captions; ///< options
    std::vector<PagePart> parts; ///< what a column or frame holds
};

/// The words of the page tables.
namespace parts {

using Kind = PagePart::Kind;
using Captions = std::vector<std::pair<const char16_t *, const char16_t *>>;
constexpr bool Across = true;

/// A part of `kind` with its name and captions.
inline PagePart part(Kind kind, const char *name = nullptr, const char16_t *af = nullptr, const char16_t *en = nullptr)
{
    PagePart p(kind);
    p.name = name;
    p.af = af;
    p.en = en;
    return p;
}
inline PagePart holding(PagePart p, std::vector<PagePart> parts)
{
    p.parts = std::move(parts);
    return p;
}

inline PagePart column(std::vector<PagePart> parts) { return holding(part(Kind::Column), std::move(parts)); }
inline PagePart frame(const char *name, const char16_t *af, const char16_t *en, std::vector<PagePart> parts)
{
    return holding(part(Kind::Frame, name, af, en), std::move(parts));
}
/// A frame without border or caption, which the options show and hide.
inline PagePart plain(const char *name, std::vector<PagePart> parts)
{
    return holding(part(Kind::Plain, name), std::move(parts));
}
inline PagePart check(const char *name, const char16_t *af, const char16_t *en, const char16_t *tipAf = nullptr)
{
    PagePart p = part(Kind::Check, name, af, en);
    p.tipAf = tipAf;
    return p;
}
inline PagePart options(const char *name, Captions captions, bool across = false)
{
    PagePart p = part(Kind::Options, name);
    p.captions = std::move(captions);
    p.across = across;
    return p;
}
inline PagePart text(const char *name, const char16_t *af, const char16_t *en)
{
    return part(Kind::Text, name, af, en);
}
inline PagePart label(const char16_t *af, const char16_t *en) { return part(Kind::Label, nullptr, af, en); }
/// A label that wraps its lines.
inline PagePart note(const char16_t *af, const char16_t *en) { return part(Kind::Note, nullptr, af, en); }
/// A list of teams or of programme events, with the button that marks or clears it all.
inline PagePart list(Kind kind, int index, const char *markButton)
{
    PagePart p = part(kind);
    p.number = index;
    p.markButton = markButton;
    return p;
}
inline PagePart teamList(int index, const char *markButton) { return list(Kind::Teams, index, markButton); }
inline PagePart programmeList(int index, const char *markButton) { return list(Kind::Programme, index, markButton); }
inline PagePart eventGroups(int base, int columns, const char *markButton)
{
    PagePart p = list(Kind::EventGroups, base, markButton);
    p.columns = columns;
    return p;
}
/// Check boxes `name`(0), (1) and (2): male, female, both.
inline PagePart genderChecks(const char *name) { return part(Kind::Genders, name); }
/// "Stel" and "Vertoon" of page `index`.
inline PagePart pageButtons(int index) { return list(Kind::Buttons, index, nullptr); }
/// The medal page's weights of places 1 to 10.
inline PagePart placeWeights() { return part(Kind::Weights); }
inline PagePart sameTip(PagePart part, const char16_t *tip)
{
    part.sameTip = tip;
    return part;
}
inline PagePart labelNamed(PagePart part, const char *name)
{
    part.labelName = name;
    return part;
}

} // namespace parts

} // namespace dovrin::reports
