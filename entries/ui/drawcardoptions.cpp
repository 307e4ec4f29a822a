/*
 * Builds the panel on which the user picks how draw cards and timekeeper sheets are printed, and
 * turns its state into option structs for the code that prints them. The constructor creates the
 * widgets and their defaults but gives them no captions; retranslate supplies those, so it has to
 * run before the panel is readable and again on each change of language. The widgets themselves
 * hold the choices, and the getters read them afresh on every call.
 */
#include "entries/ui/drawcardoptions.h"

#include "common/cards/cardlayout.h"
#include "common/docs/logo.h"
#include "common/ui/captions.h"
#include "common/ui/formkeys.h"
#include "common/ui/namedwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dovrin::entries {

using ui::named;
using ui::namedCheck;

DrawCardOptions::DrawCardOptions(QWidget *parent) : QWidget(parent)
{
    m_generalFrame = new QGroupBox(this);
    m_blank = namedCheck(u"chkBlanko"_qs, false, m_generalFrame);
    m_logo = namedCheck(u"chkLogo"_qs, true, m_generalFrame);
    auto *general = new QVBoxLayout(m_generalFrame);
    general->addWidget(m_blank);
    general->addWidget(m_logo);
    m_cardFrame = new QGroupBox(this);
    m_combine = namedCheck(u"chkKombi"_qs, false, m_cardFrame);
    m_certify = namedCheck(u"chkOnder"_qs, true, m_cardFrame);
    m_lapCounter = namedCheck(u"chkRondte"_qs, true, m_cardFrame);
    m_resultArea = namedCheck(u"chkUitslag"_qs, true, m_cardFrame);
    m_windCard = namedCheck(u"chkWind"_qs, true, m_cardFrame);
    auto *cardBox = new QVBoxLayout(m_cardFrame);
    for (QCheckBox *c : {m_combine, m_certify, m_lapCounter, m_resultArea, m_windCard})
        cardBox->addWidget(c);
    m_layoutFrame = new QGroupBox(this);
    ui::namedColumn(m_layoutFrame, u"OptUitleg%1"_qs, 2, m_layouts);
    // The panel starts on the first layout, so namesFirst in cardOptions stays false until the
    // second one is chosen.
    m_layouts[0]->setChecked(true);
    m_fontSize = named<QComboBox>(u"cmbFomt"_qs, this);
    // A size outside the list may be typed, which is why fontSize reads the text and not the
    // index.
    m_fontSize->setEditable(true);
    m_fontSize->addItems(cards::cardFontSizes());
    // Counted from zero, this is the ninth entry of cardFontSizes(), so a change in the order of
    // that list also changes the default size.
    m_fontSize->setCurrentIndex(8);
    m_fontLabel = new QLabel(this);
    m_fontLabel->setBuddy(m_fontSize);
    // The row has no parent here; addLayout below hands it to the main layout, which then owns it.
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(m_fontLabel);
    fontRow->addWidget(m_fontSize);

    m_timeFrame = new QGroupBox(this);
    m_places = new QLineEdit(u"10"_qs, m_timeFrame);
    m_places->setObjectName(u"txtPlekke"_qs);
    m_lines = new QLineEdit(u"40"_qs, m_timeFrame);
    m_lines->setObjectName(u"txtLyn"_qs);
    m_placesLabel = new QLabel(m_timeFrame);
    m_linesLabel = new QLabel(m_timeFrame);
    m_placesLabel->setBuddy(m_places);
    m_linesLabel->setBuddy(m_lines);
    m_timeSheet = named<QPushButton>(u"cmdTyd"_qs, m_timeFrame);
    m_timeSheetWide = named<QPushButton>(u"cmdTydW"_qs, m_timeFrame);
    auto *time = new QGridLayout(m_timeFrame);
    time->addWidget(m_placesLabel, 0, 0);
    time->addWidget(m_places, 0, 1);
    time->addWidget(m_linesLabel, 1, 0);
    time->addWidget(m_lines, 1, 1);
    time->addWidget(m_timeSheet, 2, 0);
    time->addWidget(m_timeSheetWide, 2, 1);
    // Both buttons raise the same signal, and timekeeperOptions carries nothing about which one
    // was pressed.
    connect(m_timeSheet, &QPushButton::clicked, this, &DrawCardOptions::timekeeperSheetRequested);
    connect(m_timeSheetWide, &QPushButton::clicked, this, &DrawCardOptions::timekeeperSheetRequested);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_generalFrame);
    layout->addWidget(m_cardFrame);
    layout->addWidget(m_layoutFrame);
    layout->addLayout(fontRow);
    layout->addWidget(m_timeFrame);
    // The stretch takes up spare height, so the groups stay together at the top when the panel
    // grows.
    layout->addStretch(1);
}

void DrawCardOptions::retranslate(Language l)
{
    // The English form has no frames around the options; its boxes stand alone.
    const bool english = l == Language::English;
    m_generalFrame->setTitle(english ? QString() : u" Algemene opsies "_qs);
    m_cardFrame->setTitle(english ? QString() : u" Kaart opsies "_qs);
    m_timeFrame->setTitle(english ? QString() : u" Tydhouer Kaarte "_qs);
    // Flat is set both ways, so a switch back to Afrikaans restores the frames. The layout group
    // is left out because it has a title in both languages.
    for (QGroupBox *frame : {m_generalFrame, m_cardFrame, m_timeFrame})
        frame->setFlat(english);
    // Each row gives the widget, its Afrikaans and English captions, then the tooltips in the same
    // order; a row may stop early, as the font label does with one text for both languages. In the
    // button captions the ampersand marks the shortcut letter, so "Tyd W&yd" answers to Alt+Y.
    ui::setCaptions(
        l,
        {{m_blank, u"Druk blanko kaarte", u"Print blank sheets",
          u"Ignoreer atlete en druk kaarte vir die gemerkte items",
          u"Ignore athletes and print blank sheet for the selected events"},
         {m_logo, u"Eie Logo", u"Own Logo", u"Gebruik eie logo op die kaarte", u"Use your own logo on draw sheets"},
         {m_combine, u"Kombineer lopies", u"Combine heats", u"Kombineer 2 of 3 lopies op 'n enkele kaart",
          u"Combine 2 or 3 heat on 1 draw sheet"},
         {m_certify, u"Sertifiseer", u"Certify", u"Voeg ASA sertifisering by (Nodig vir ASA rekord goedkeuring)",
          u"Add certification data (Required when applying for SA records)"},
         {m_lapCounter, u"Rondeteller", u"Lap counter", u"Druk rondeteller kaarte vir middelafstande, stap, hindernis",
          u"Print lap counter sheets for middle distances, Walk"},
         {m_resultArea, u"Uitslag area", u"Result area", u"Druk uitslag area onder aan die kaarte",
          u"Add a result area to the draw sheet"},
         {m_windCard, u"Windmeter", u"Wind meter", u"Druk windmeter kaarte vir veld items",
          u"Print wind sheets for field events"},
         {m_layoutFrame, u" Uitleg ", u"  Layout "},
         {m_layouts[0], u"ASA Standaard", u"ASA Standard"},
         {m_layouts[1], u"Alternatief", u"Alternative"},
         {m_fontLabel, u"Font"},
         {m_placesLabel, u"Plekke tydgehou", u"Places"},
         {m_linesLabel, u"Lynne / bladsy", u"Lines"},
         {m_timeSheet, u"&Tydkaart", u"&Time Sheet", u"Druk tydhouerskaart vir baan items",
          u"Display a time sheet for track events"},
         {m_timeSheetWide, u"Tyd W&yd", nullptr, u"Druk tydhouerskaart vir baan items"}});
    // The two number fields have no caption of their own to set, so their tooltips are given apart
    // from the table.
    m_places->setToolTip(dovrin::tr(l, u"Aantal plekke waarin tyd gehou word", u"Number of places that will be timed"));
    m_lines->setToolTip(dovrin::tr(l, u"Aantal items per bladsy", u"Number of events per page"));
    // The table holds no English caption for this button, so it is shown in Afrikaans only.
    m_timeSheetWide->setVisible(!english);
    ui::nameTextField(m_fontSize, dovrin::tr(l, u"Fontgrootte", u"Font size"));
}

double DrawCardOptions::fontSize() const { return cards::cardFontSize(m_fontSize->currentText()); }

bool DrawCardOptions::ownLogo() const { return m_logo->isChecked(); }

QString DrawCardOptions::ownLogoFile(const QString &programFolder) const
{
    // An unticked box gives an empty name. The docs qualifier is essential: without it the call
    // would find this method again and recurse without end.
    return m_logo->isChecked() ? docs::ownLogoFile(programFolder) : QString();
}

// Takes a snapshot: later changes on the panel do not reach a struct already returned.
OfficialCardOptions DrawCardOptions::cardOptions(Language l, const QString &programFolder) const
{
    OfficialCardOptions o;
    o.language = l;
    o.blank = m_blank->isChecked();
    o.combine = m_combine->isChecked();
    o.certify = m_certify->isChecked();
    o.lapCounter = m_lapCounter->isChecked();
    o.resultArea = m_resultArea->isChecked();
    o.wind = m_windCard->isChecked();
    // Only the second button is read, since there are just two layouts and the first stands for
    // false.
    o.namesFirst = m_layouts[1]->isChecked();
    o.fontSize = fontSize();
    o.ownLogo = ownLogoFile(programFolder);
    return o;
}

// Shares the font size and logo choice with cardOptions, so one setting governs both kinds of
// print. The other card options, blank included, have no effect here.
TimekeeperOptions DrawCardOptions::timekeeperOptions(Language l, const QString &programFolder) const
{
    TimekeeperOptions o;
    o.language = l;
    // Places and lines go out as the text in the fields, "10" and "40" on an untouched panel.
    // Nothing is converted here, so whoever takes the struct has to deal with an empty or
    // non-numeric entry.
    o.places = m_places->text();
    o.lines = m_lines->text();
    o.fontSize = fontSize();
    o.ownLogo = ownLogoFile(programFolder);
    return o;
}

} // namespace dovrin::entries
