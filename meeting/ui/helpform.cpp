/*
 * Shows fixed help texts on two nested stacks of pages: an outer one with a page per topic and an
 * inner one with the sub-pages of the capture topic. helpPage turns each text array into a framed
 * column of labels, and the constructor builds every page once. setTopic only stores a number;
 * showEvent brings that page to the front when the window appears. The buttons of the capture page
 * go through showSubtopic, which moves the inner stack alone.
 */
#include "meeting/ui/helpform.h"

#include "common/ui/helpwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <span>

namespace dovrin::meeting {

namespace {

// One text per line; a line starting with "!" is a warning shown in red.
const char16_t *const kItemList[] = {
    u"Die nommer van die huidige item staan in rooi. Items waarvan die uitslae gestoor is, of wat as voltooi gemerk "
    u"is, se naam, vlak en 'In' is blou gemerk.",
    u"Kies 'n item deur daarop te klik of met die pyltjies. Die uitslae wat reeds gestoor is, verskyn regs.",
    u"Items sonder inskrywings kan met 'Voltooi' as afgehandel gemerk word. 'Herstel' verwyder die merk weer, van "
    u"hierdie item of van alle items.",
    u"'Naam,Van Orde' ruil die volgorde van naam en van in die lyste om.",
};

// Neighbouring literals are joined by the language, so only a comma begins a new label. A comma
// left out would run two paragraphs together without an error.
const char16_t *const kCaptureGeneral[] = {
    u"Kies die item met '<--' en '-->', tik sy nommer in die blokkie en druk '==>' (of Enter), of klik op die nommer "
    u"in die lys links.",
    u"Klik op 'n atleet in die lys van beskikbare atlete (of druk Enter) om hom na die invoerlys te skuif. 'Lees "
    u"almal' skuif al die atlete van die lopie.",
    u"Tik die prestasies in die kolom 'Prestasie': tye soos 12.34, 1:02.34 of 1:02:03.45 en afstande soos 5.67. 'n "
    u"Komma word as 'n punt gelees.",
    u"'Plaas' bereken die tabelpunte, plekke en punte. 'Stoor' (Ctrl+S) skryf die uitslae weg en merk die item as "
    u"ingevoer.",
};

const char16_t *const kTimedHeats[] = {
    u"By 'n item met meer as een lopie wys die lopie-keuse net die atlete van een lopie. 'Almal' wys al die lopies.",
    u"Vang die tye van elke lopie in soos hulle klaar is en stoor telkens.",
    u"Om die lopies op tyd te plaas, kies 'Almal' en klik 'Plaas': al die atlete word saam volgens hul tye geplaas.",
};

const char16_t *const kSemiToFinal[] = {
    u"Vang die uitslae van al die lopies van die semi-finaal (of uitdun) in en stoor hulle.",
    u"Gaan dan na die blad 'Lotingskaart' om die atlete vir die volgende vlak te kies en te loot.",
    u"Die finaal verskyn daarna as 'n aparte item in die itemlys.",
};

const char16_t *const kNotListed[] = {
    u"'Nuwe atlete' maak die paneel oop om atlete op die dag by te voeg.",
    u"Kies die span, klik 'Nuwe Atleet', tik die naam en van en klik 'Stoor'.",
    u"Klik dan 'Voeg by' om die gekose atleet vir hierdie item in te skryf. Aflosse kan nie so aangevul word nie.",
};

const char16_t *const kRecords[] = {
    u"Die rekords van die item in elke aktiewe rekordstel staan regs bo.",
    u"'n Prestasie wat 'n rekord breek of gelykop is, kry die simbool van die rekordstel in die kolom 'Rek'.",
    u"'Nuwe Item' beteken dat daar nog geen rekord is nie: die wenner se prestasie word die rekord.",
};

// Fills sub-page 5, which has no button in the bottom row; inside the window it is reached with
// "Meer ..." on sub-page 0.
const char16_t *const kCaptureMore[] = {
    u"'Het Nie..' gee die gemerkte atleet 'n spesiale uitslag: DNS, DNR, DNF, NR of DQ.",
    u"'Skraap' haal die gemerkte atleet terug na die lys van beskikbare atlete.",
    u"'Elekt. Tyd' lees die tye uit 'n Time Tronix- of Alge-lêer; 'Lees en Plaas' gee elke baan sy tyd en plek.",
    u"'Herbou' lees die item weer uit die lêer. Eers word gevra of ongestoorde uitslae gestoor moet word.",
};

// The last entry begins with "!", so it appears in red as "Let wel: ..." without the mark.
const char16_t *const kDrawSheet[] = {
    u"Klik 'Lees Data' om die uitslae van die huidige vlak te lees.",
    u"Kies die opsies vir die volgende vlak: die aantal atlete per lopie en die metode van plasing.",
    u"Klik 'Plaas Atlete', pas die plasing indien nodig aan en klik 'Stoor'. Druk daarna die lotingskaart.",
    u"!Let wel: as die loting herhaal word, word die uitslae van die volgende vlak verwyder.",
};

const char16_t *const kStandings[] = {
    u"Kies hoe die punte bereken word: plekpunte, of die tabelpunte van ASA of IAAF.",
    u"Merk 'Medalje stand' vir die medaljestand, en voorgee om die spanne se voorgee-faktor te gebruik.",
    u"Klik 'Lees nuwe data' om die puntestand uit die gestoorde uitslae te bereken, en druk dit dan uit.",
};

// Makes one word-wrapped label per entry. An empty span is allowed and gives a titled frame with
// nothing in it, as pages 3 and 4 use. The texts are copied into the labels.
QGroupBox *helpPage(QWidget *parent, const QString &name, std::span<const char16_t *const> lines, const QString &title)
{
    auto *frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    auto *l = new QVBoxLayout(frame);
    for (const char16_t *line : lines) {
        QString text = QString::fromUtf16(line);
        auto *label = new QLabel(frame);
        label->setWordWrap(true);
        // Only a "!" in first position counts, and it is removed before the text is shown; one
        // further on stays part of the sentence.
        if (text.startsWith(u'!')) {
            text.remove(0, 1);
            label->setStyleSheet(u"color: red"_qs);
        }
        label->setText(text);
        l->addWidget(label);
    }
    // Keeps the labels together at the top. Whatever is added to this layout afterwards, such as a
    // "Meer ..." button, lands at the bottom of the frame.
    l->addStretch();
    return frame;
}

} // namespace

// The parent is passed on along with window flags, so the form belongs to it but stands as a
// window of its own.
HelpForm::HelpForm(QWidget *parent) : QWidget(parent, ui::kHelpWindowFlags)
{
    setObjectName(u"HelpA"_qs);
    setWindowTitle(u"Dovrin Sport - Help"_qs);
    const QString title = u" Help Inligting "_qs;
    m_pages = new QStackedLayout(this);

    // Capture page: the sub-pages on top of each other, their buttons below.
    auto *capture = new QGroupBox(title, this);
    capture->setObjectName(u"fraHelp1"_qs);
    auto *cl = new QVBoxLayout(capture);
    // Created without a parent; addLayout below hands it over to cl.
    m_subPages = new QStackedLayout;
    // The position in this array is the sub-page number that showSubtopic and the buttons use, so
    // reordering the entries means renumbering the buttons. A further entry needs a larger
    // kSubPages.
    const std::array<QGroupBox *, kSubPages> subs{
        helpPage(capture, u"fraSubHelp0"_qs, kCaptureGeneral, u" Algemeen "_qs),
        helpPage(capture, u"fraSubHelp1"_qs, kTimedHeats, u" Lopies met tydplasing "_qs),
        helpPage(capture, u"fraSubHelp2"_qs, kSemiToFinal, u" Semi-Finaal na Finaal "_qs),
        helpPage(capture, u"fraSubHelp3"_qs, kNotListed, u" Atlete nie in die lys nie "_qs),
        helpPage(capture, u"fraSubHelp4"_qs, kRecords, u" Rekords "_qs),
        helpPage(capture, u"fraSubHelp5"_qs, kCaptureMore, u" Algemeen "_qs),
    };
    for (QGroupBox *s : subs)
        m_subPages->addWidget(s);
    cl->addLayout(m_subPages, 1);
    // The index serves twice: in the object name, as in "cmdHlpInvoer3", and as the argument for
    // showSubtopic. The click handler captures it by value, because it runs long after the
    // constructor has returned.
    const auto subButton = [this](QWidget *parent, int index, const QString &text) {
        auto *b = new QPushButton(text, parent);
        b->setObjectName(u"cmdHlpInvoer%1"_qs.arg(index));
        connect(b, &QPushButton::clicked, this, [this, index] { showSubtopic(index); });
        return b;
    };
    // "Meer ..." moves between the two general pages.
    subs[0]->layout()->addWidget(subButton(subs[0], 5, u"&Meer ..."_qs));
    // There is no sub-page 6. showSubtopic turns this number into 0, while the button still gets a
    // name different from the one numbered 0 in the bottom row.
    subs[5]->layout()->addWidget(subButton(subs[5], 6, u"&Meer ..."_qs));
    auto *buttons = new QHBoxLayout;
    const char16_t *captions[] = {u"&Algemeen", u"&Lopies met tydplasing", u"&Semi Finaal na Finaal",
                                  u"A&tlete nie in die lys", u"&Rekords"};
    // The limit has to match the number of captions. These five open sub-pages 0 to 4 in order.
    for (int i = 0; i < 5; ++i)
        buttons->addWidget(subButton(capture, i, QString::fromUtf16(captions[i])));
    cl->addLayout(buttons);

    // Pages 3 and 4 have no topic of their own and no button that opens them.
    const std::array<QWidget *, kPages> pages{
        helpPage(this, u"fraHelp0"_qs, kItemList, title),  capture,
        helpPage(this, u"fraHelp2"_qs, kDrawSheet, title), helpPage(this, u"fraHelp3"_qs, {}, title),
        helpPage(this, u"fraHelp4"_qs, {}, title),         helpPage(this, u"fraHelp5"_qs, kStandings, title)};
    // The order of insertion makes the array position the topic number that setTopic expects.
    for (QWidget *p : pages)
        m_pages->addWidget(p);
    // Holds only until the first showing. Up to then page() gives 1 while topic() gives 0;
    // showEvent then applies the topic.
    m_pages->setCurrentIndex(1);
    resize(560, 420);
}

// Numbers out of range go to the nearest page: 9 becomes 5 and -1 becomes 0. A window already open
// does not change until it is shown again.
void HelpForm::setTopic(int topic) { m_topic = std::clamp(topic, 0, kPages - 1); }

int HelpForm::page() const { return m_pages->currentIndex(); }

int HelpForm::subPage() const { return m_subPages->currentIndex(); }

void HelpForm::showSubtopic(int index)
{
    // The test for 6 must come before the clamp, which would turn it into 5, the very page that
    // "Meer ..." is meant to leave. Other numbers are limited to 0 to 5, so 7 gives 5 and -2 gives
    // 0.
    m_subPages->setCurrentIndex(index == 6 ? 0 : std::clamp(index, 0, kSubPages - 1));
}

void HelpForm::showEvent(QShowEvent *event)
{
    // ShowHelpTopic: every showing starts at the first general sub-page and the chosen page.
    m_subPages->setCurrentIndex(0);
    // Qt also sends show events when a minimised window is restored, so a user who had moved to
    // another sub-page starts from the first one then too.
    m_pages->setCurrentIndex(m_topic);
    QWidget::showEvent(event);
}

} // namespace dovrin::meeting
