/*
 * Shows one of three help texts in a window of its own, in Afrikaans or English. The texts are
 * constant tables of paragraphs, and html() turns a table into rich text for the label of its
 * topic. The constructor leaves titles and texts empty, so retranslate() has to run once before
 * there is anything to read, and again after a change of language. The stack index is the topic
 * number: frames, titles and tables must keep the same order, because showTopic() hands its number
 * straight to the stack.
 */
#include "setup/ui/helpform.h"

#include "setup/ui/widgets.h"
#include "common/ui/helpwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace dovrin::setup {

namespace {

// One paragraph in both languages. Each text ends in a null character, which html() relies on
// because it passes no length. The text is plain: html() escapes it, so a tag written here would
// appear as letters.
struct Paragraph {
    // Marks a step that belongs to the paragraph above it; html() gives it a left margin of 24
    // pixels.
    bool indented;
    const char16_t *af;
    const char16_t *en;
};

// Topic 0. The indented entries are steps under the unindented paragraph before them, so an entry
// moved alone can end up under the wrong paragraph. The button names quoted here, such as 'Toets'
// and 'Test', repeat captions of the paths page and have to follow when those change.
const Paragraph kPaths[] = {
    {false, u"Klik op 'Toets' om te bepaal watter gidse aandag nodig het.",
     u"Click on 'Test' to determine which paths require adjustments."},
    {false, u"Die wat nie reg is nie word in ROOI aangetoon.", u"Those that are RED requires attention."},
    {false, u"Die 3 links het te doen met die interaktiewe werking met Word en Excel. Indien enige hiervan ROOI is:",
     u"The left 3 are used interactively with Word and Excel. If any of these are RED do the following:"},
    {true, u"Merk hul afsonderlik en herhaal vir elkeen.", u"Mark a RED one and repeat for any other RED's."},
    {true,
     u"Klik op 'Soek'. Die gids in die middel van die skerm behoort te wys na die weergawe van Office wat beskikbaar is "
     u"en die Program behoort een van die volgende te wees:",
     u"Click on 'Search'. The path in the centre of the screen should change to your available version of Office and the "
     u"program should point to one of the following:"},
    {true, u"Word.exe, Excel.exe of Outlook.exe", u"Word.exe, Excel.exe or Outlook.exe"},
    {true, u"Indien korrek, klik 'Stoor' en herhaal vir al drie.",
     u"If correct, click 'Save' and repeat for all three."},
    {true, u"Indien foutief, gebruik die gids area om u program te soek en dan 'Stoor'.",
     u"If incorrect, use the centre area to browse for it and then click 'Save'."},
    {false,
     u"Die ander 3 is stoor areas wat deur die program gebruik word. U kan die vooraf opgestelde waardes gebruik of dit "
     u"verander om u te pas.",
     u"The other 3 are storage areas used by the program. You can use the preset areas provided or change them to your "
     u"own names."},
    {true, u"Merk die area, wysig indien nodig en klik op skep. Herhaal vir al drie.",
     u"Mark the area, change if required, and click on 'Create'. Repeat for all three areas."},
    {false,
     u"Klik weer op toets om te verseker dat almal reg is. U moet dan die program eindig en weer begin om die wysigings "
     u"te aanvaar.",
     u"Click on 'Test' again to ensure that all changes was accepted. You must then close the program and restart it to "
     u"use the changes."},
};

// Topic 1, a flat list without indented steps. Adjacent literals join into one string, so the
// space before a closing quote keeps the words on either side apart.
const Paragraph kDateAndControl[] = {
    {false, u"Vul die baan en byeenkoms se naam in, kies die datum(s) van die byeenkoms.",
     u"Type the track and meeting names. Select the date(s) of the meeting."},
    {false,
     u"Hou die uitslagformaat as Standaard. ASA word net gebruik as u die uitslag wil druk vir amptelike aansoek vir 'n "
     u"nuwe rekord.",
     u"Keep the result format as Standard. ASA is only used to print the results of an event for official application "
     u"of a new record."},
    {false, u"Die ouderdom grense bepaal watter items aangebied sal word vir die samestelling van die program.",
     u"The age groups limit the available events for the compilation of the meeting program."},
    {false,
     u"Hoogte bo seevlak bepaal die tabelpunt berekening vir alle baan items. Kry hierdie inligting by u plaaslike "
     u"beplannings afdeling of 'n landmeter.",
     u"Height above sea level is used for automatic adjustment of the table scores. Get this information from your local "
     u"planning section or a surveyor."},
    {false,
     u"Punte metode bepaal of handpunte vertoon word. Tabelpunte word altyd vertoon selfs as handpunte gebruik word. "
     u"Kies dus handpunte.",
     u"Score method determine if  own scores will be displayed. Table scores are always displayed even if not selected. "
     u"Use hand scores."},
    {false, u"Atleet nommers word slegs op spesiale byeenkomste soos provinsiaal en SA gebruik.",
     u"Athlete numbers are only used for special meetings such as provincial or SA championships."},
    {false, u"Beste vorige prestasies kan ingevul word en dan tydens loting gebruik word om atlete te plaas.",
     u"Best official previous performances can be included and this will then be used during the draw process."},
    {false,
     u"Aantal items per atleet is slegs 'n waarskuwing. Dit kan nie beperk word nie om veelkamp items toe te laat.",
     u"Number of events per athlete is only used as a warning. It can not be limited to provide for multi events such as "
     u"heptathlon."},
    {false, u"Rekord opdatering word gewoonlik na die byeenkoms aangesit om nuwe rekords te hanteer.",
     u"Record updating is normally set after the meeting to be able to update your record set(s)."},
};

// Topic 2. Two steps follow the points paragraph and one follows the report groups; the lanes
// paragraph stands alone.
const Paragraph kMeeting[] = {
    {false,
     u"Punte toekenning - Hierdie is die wat u self toeken. Dit is gewoonlik iets soos 7, 4, 3, 2 en 1 vir 5 plekke.",
     u"Point scores - These are you own scoring system. It is normally 7,  4, 3, 2 and 1 for 5 placings."},
    {true, u"Merk die aantal plekke wat u gaan gebruik. Tik die punte in vir elkeen van die plekke.",
     u"Mark the number of places you will use. Type the score value for each of the used places."},
    {true,
     u"Hierdie word outomaties toegeken as atlete geplaas word maar u kan tydens die byeenkoms die waardes verander. Dit "
     u"is bv nodig as daar 'n gelykop uitslag is.",
     u"These are automatically assigned when athletes are placed. After placing, you can adjust these values if "
     u"required. This will be required in cases like ties in a result or if you want to add a bonus."},
    {false,
     u"Aantal bane vir loting is die beskikbare bane vir elkeen van die verskillende items. Dit word gebruik tydens die "
     u"loting van atlete. Dit kan tydens loting aangepas word vir uitsonderings.",
     u"Number of lanes for draws is used during the draw process.  It is the number of lanes available for the different "
     u"types of events. During the draw you can change this number for a specific event."},
    {false,
     u"Verslag groepe word na die byeenkoms gebruik om trofee te bepaal. U kan soveel groepe skep as wat nodig is en die "
     u"ouderdomme van groepe mag oorvleuel indien dit nodig is.",
     u"Report groups are used after the meeting to determine specific trophy winners. You can create as many groups as "
     u"required. Ages of different groups can overlap if required."},
    {true,
     u"Normaalweg is die groepverdelings net tussen Junior en Senior. Vir gekombineerde skole is daar dus 4 groepe - HS "
     u"Junior en Senior en dieselfde vir laerskool groepe.",
     u"Normally the groups only reflect junior and senior athletes. For combined schools you can have 4 groups - HS Junior "
     u"and Senior and PS Junior and Senior."},
};

// Joins the entries in table order, one HTML paragraph for each. Taking the array by reference
// lets the compiler supply its length as N, so tables of different sizes need neither a count nor
// a closing entry.
template <size_t N> QString html(const Paragraph (&paragraphs)[N], Language l)
{
    QString out;
    for (const Paragraph &p : paragraphs) {
        // Escaping comes before the tags are added: an ampersand or angle bracket in a text is
        // shown as typed, while the paragraph markup around it still works.
        const QString text = QString::fromUtf16(l == Language::Afrikaans ? p.af : p.en).toHtmlEscaped();
        out += p.indented ? u"<p style=\"margin-left:24px\">"_qs + text + u"</p>"_qs : u"<p>"_qs + text + u"</p>"_qs;
    }
    return out;
}

} // namespace

// The number of a frame in the stack follows from the order of adding, so the loop counter, the
// array index and the topic are the same number. Frames and labels have parents, so Qt deletes
// them with the window.
HelpForm::HelpForm(QWidget *parent) : QWidget(parent, ui::kHelpWindowFlags)
{
    setObjectName(u"HelpA"_qs);
    m_stack = new QStackedLayout(this);
    for (int i = 0; i < 3; ++i) {
        m_frames[i] = named(new QGroupBox(this), u"fraHelp"_qs, i);
        auto *layout = new QVBoxLayout(m_frames[i]);
        m_texts[i] = new QLabel(m_frames[i]);
        m_texts[i]->setWordWrap(true);
        // Fixed to rich text because html() delivers markup; the label then does not have to guess
        // the format from the content.
        m_texts[i]->setTextFormat(Qt::RichText);
        m_texts[i]->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        layout->addWidget(m_texts[i]);
        m_stack->addWidget(m_frames[i]);
    }
    // Without this the first frame added, topic 0, would be in front until showTopic() is called.
    m_stack->setCurrentIndex(1);
    resize(520, 460);
}

// Rebuilds the titles and all three texts, not just the visible one, so showTopic() never has to
// translate. The stack is left alone, and a reader who switches language stays on the same topic.
// The object name changes too, so a lookup by name must expect both HelpA and HelpE.
void HelpForm::retranslate(Language l)
{
    setObjectName(l == Language::Afrikaans ? u"HelpA"_qs : u"HelpE"_qs);
    setWindowTitle(pick(l, u"Dovrin Sport - Help", u"Dovrin Sport -Help"));
    m_frames[0]->setTitle(pick(l, u" Gids instellings ", u" Path settings"));
    m_frames[1]->setTitle(pick(l, u" Datum en Beheer ", u" Date and Control "));
    m_frames[2]->setTitle(pick(l, u" Byeenkoms Inligting ", u" Meeting Settings "));
    m_texts[0]->setText(html(kPaths, l));
    m_texts[1]->setText(html(kDateAndControl, l));
    m_texts[2]->setText(html(kMeeting, l));
}

// The frame is chosen before the window appears, so it does not open on the previous topic. An
// index outside 0 to 2 leaves the current frame in front, since the stack has no widget for it.
// The raise is for a window that is already open behind another one, where showing it again
// changes nothing.
void HelpForm::showTopic(int topic)
{
    m_stack->setCurrentIndex(topic);
    show();
    raise();
}

// Read from the stack itself, so there is no second value to keep in step; it gives 1 until
// another topic has been shown.
int HelpForm::topic() const { return m_stack->currentIndex(); }

} // namespace dovrin::setup
