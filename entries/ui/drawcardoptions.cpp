#include "drawcardoptions.h"

#include "cards/cardlayout.h"
#include "docs/logo.h"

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

namespace {

QPushButton *button(const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    return b;
}

} // namespace

DrawCardOptions::DrawCardOptions(QWidget *parent) : QWidget(parent)
{
    const auto check = [](const QString &name, bool on, QWidget *parent) {
        auto *c = new QCheckBox(parent);
        c->setObjectName(name);
        c->setChecked(on);
        return c;
    };
    m_generalFrame = new QGroupBox(this);
    m_blank = check(u"chkBlanko"_qs, false, m_generalFrame);
    m_logo = check(u"chkLogo"_qs, true, m_generalFrame);
    auto *general = new QVBoxLayout(m_generalFrame);
    general->addWidget(m_blank);
    general->addWidget(m_logo);
    m_cardFrame = new QGroupBox(this);
    m_combine = check(u"chkKombi"_qs, false, m_cardFrame);
    m_certify = check(u"chkOnder"_qs, true, m_cardFrame);
    m_lapCounter = check(u"chkRondte"_qs, true, m_cardFrame);
    m_resultArea = check(u"chkUitslag"_qs, true, m_cardFrame);
    m_windCard = check(u"chkWind"_qs, true, m_cardFrame);
    auto *cardBox = new QVBoxLayout(m_cardFrame);
    for (QCheckBox *c : {m_combine, m_certify, m_lapCounter, m_resultArea, m_windCard})
        cardBox->addWidget(c);
    m_layoutFrame = new QGroupBox(this);
    auto *layoutBox = new QVBoxLayout(m_layoutFrame);
    for (int i = 0; i < 2; ++i) {
        m_layouts[i] = new QRadioButton(m_layoutFrame);
        m_layouts[i]->setObjectName(u"OptUitleg%1"_qs.arg(i));
        layoutBox->addWidget(m_layouts[i]);
    }
    m_layouts[0]->setChecked(true);
    m_fontSize = new QComboBox(this);
    m_fontSize->setObjectName(u"cmbFomt"_qs);
    m_fontSize->setEditable(true);
    m_fontSize->addItems(cards::cardFontSizes());
    m_fontSize->setCurrentIndex(8);
    m_fontLabel = new QLabel(this);
    m_fontLabel->setBuddy(m_fontSize);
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
    m_timeSheet = button(u"cmdTyd"_qs, m_timeFrame);
    m_timeSheetWide = button(u"cmdTydW"_qs, m_timeFrame);
    auto *time = new QGridLayout(m_timeFrame);
    time->addWidget(m_placesLabel, 0, 0);
    time->addWidget(m_places, 0, 1);
    time->addWidget(m_linesLabel, 1, 0);
    time->addWidget(m_lines, 1, 1);
    time->addWidget(m_timeSheet, 2, 0);
    time->addWidget(m_timeSheetWide, 2, 1);
    connect(m_timeSheet, &QPushButton::clicked, this, &DrawCardOptions::timekeeperSheetRequested);
    connect(m_timeSheetWide, &QPushButton::clicked, this, &DrawCardOptions::timekeeperSheetRequested);

    auto *cardOptions = new QVBoxLayout(this);
    cardOptions->setContentsMargins(0, 0, 0, 0);
    cardOptions->addWidget(m_generalFrame);
    cardOptions->addWidget(m_cardFrame);
    cardOptions->addWidget(m_layoutFrame);
    cardOptions->addLayout(fontRow);
    cardOptions->addWidget(m_timeFrame);
    cardOptions->addStretch(1);
}

void DrawCardOptions::retranslate(Language l)
{
    const auto t = [l](const char16_t *af, const char16_t *en) { return dovrin::tr(l, af, en); };
    // The English form has no frames around the options; its boxes stand alone.
    const bool english = l == Language::English;
    m_generalFrame->setTitle(english ? QString() : u" Algemene opsies "_qs);
    m_cardFrame->setTitle(english ? QString() : u" Kaart opsies "_qs);
    m_timeFrame->setTitle(english ? QString() : u" Tydhouer Kaarte "_qs);
    for (QGroupBox *frame : {m_generalFrame, m_cardFrame, m_timeFrame})
        frame->setFlat(english);
    m_blank->setText(t(u"Druk blanko kaarte", u"Print blank sheets"));
    m_blank->setToolTip(t(u"Ignoreer atlete en druk kaarte vir die gemerkte items",
                          u"Ignore athletes and print blank sheet for the selected events"));
    m_logo->setText(t(u"Eie Logo", u"Own Lopgo"));
    m_logo->setToolTip(t(u"Gebruik eie logo op die kaarte", u"Use your own logo on draw sheets"));
    m_combine->setText(t(u"Kombineer lopies", u"Combine heats"));
    m_combine->setToolTip(t(u"Kombineer 2 of 3 lopies op 'n enkele kaart", u"Combine 2 or 3 heat on 1 draw sheet"));
    m_certify->setText(t(u"Sertifseer", u"Certify"));
    m_certify->setToolTip(t(u"Voeg ASA sertifisering by (Nodig vir ASA rekord goedkeuring)",
                            u"Add certification data (Required whe applying for SA records)"));
    m_lapCounter->setText(t(u"Rondteteller", u"Lap counter"));
    m_lapCounter->setToolTip(t(u"Druk rondeteteller kaarte vir middelafstande, stap, hindernis",
                               u"Print lap counter sheets for middle distances, Walk"));
    m_resultArea->setText(t(u"Uitslag area", u"Result area"));
    m_resultArea->setToolTip(t(u"Druk uitslag area onder aan die kaarte", u"Add a result area to the draw sheet"));
    m_windCard->setText(t(u"Windmeter", u"Wind meter"));
    m_windCard->setToolTip(t(u"Druk windmeter kaarte vir veld items", u"Print wind sheets for field events"));
    m_layoutFrame->setTitle(t(u" Uitleg ", u"  Layout "));
    m_layouts[0]->setText(t(u"ASA Standaard", u"ASA Standard"));
    m_layouts[1]->setText(t(u"Alternatief", u"Alternative"));
    m_fontLabel->setText(u"Font"_qs);
    m_placesLabel->setText(t(u"Plekke tydgehou", u"Places"));
    m_places->setToolTip(t(u"Aantal plekke waarin tyd gehou word", u"Number of places that will be timed"));
    m_linesLabel->setText(t(u"Lynne / bladsy", u"Lines"));
    m_lines->setToolTip(t(u"Aantal items per bladsy", u"Number of events per page"));
    m_timeSheet->setText(t(u"&Tydkaart", u"&Time Sheet"));
    m_timeSheet->setToolTip(t(u"Druk tydhouerskaart vir baan items", u"Display a time sheet for track events"));
    m_timeSheetWide->setText(u"Tyd W&yd"_qs);
    m_timeSheetWide->setToolTip(u"Druk tydhouerskaart vir baan items"_qs);
    m_timeSheetWide->setVisible(!english);
}

double DrawCardOptions::fontSize() const { return cards::cardFontSize(m_fontSize->currentText()); }

bool DrawCardOptions::ownLogo() const { return m_logo->isChecked(); }

QString DrawCardOptions::ownLogoFile(const QString &programFolder) const
{
    return m_logo->isChecked() ? docs::ownLogoFile(programFolder) : QString();
}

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
    o.namesFirst = m_layouts[1]->isChecked();
    o.fontSize = fontSize();
    o.ownLogo = ownLogoFile(programFolder);
    return o;
}

TimekeeperOptions DrawCardOptions::timekeeperOptions(Language l, const QString &programFolder) const
{
    TimekeeperOptions o;
    o.language = l;
    o.places = m_places->text();
    o.lines = m_lines->text();
    o.fontSize = fontSize();
    o.ownLogo = ownLogoFile(programFolder);
    return o;
}

} // namespace dovrin::entries
