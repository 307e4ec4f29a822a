/*
 * Takes a meeting file from the chooser and hands it to the Combine page as its main data set. The
 * chooser reports a path and a validity flag to chosen(), which passes a valid path on and writes
 * a refusal into the status label. The file in use stays with the Combine page, so this page asks
 * for it when it must name it. The constructor sets no captions, so retranslate() has to follow it
 * and again each change of language.
 */
#include "utilities/ui/transferpage.h"

#include "utilities/ui/combinepage.h"
#include "common/ui/namedwidgets.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dovrin::utilities {

// The Combine page is held as a plain pointer and called on each valid choice, so it must outlive
// the choices made here. The chooser gets m_language, because the language parameter has already
// been moved from.
TransferPage::TransferPage(CombinePage *combine, QString programFolder, std::function<Language()> language,
                           QWidget *parent)
    : QWidget(parent), m_combine(combine), m_language(std::move(language))
{
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    m_sourceFrame = ui::named<QGroupBox>(u"Frame13"_qs, this);
    auto *f13 = new QVBoxLayout(m_sourceFrame);
    m_chooser =
        new MeetingChooser(m_language, std::move(programFolder), {QStringList{u"*.mdb"_qs}, true}, m_sourceFrame);
    m_chooser->nameControls(u"Drive1"_qs, u"Dir1"_qs, u"File1"_qs, u"flxInlig"_qs);
    m_chooser->setSpokenTitle({u"Data wat bygevoeg moet word", u"Data to be added"});
    f13->addWidget(m_chooser, 1);
    m_status = ui::named<QLabel>(u"lblOordrag"_qs, m_sourceFrame);
    m_status->setWordWrap(true);
    f13->addWidget(m_status);
    row->addWidget(m_sourceFrame, 2);

    m_methodFrame = ui::named<QGroupBox>(u"Frame4"_qs, this);
    auto *f4 = new QVBoxLayout(m_methodFrame);
    for (int i = 0; i < 4; ++i) {
        m_methods[size_t(i)] = new QRadioButton(m_methodFrame);
        m_methods[size_t(i)]->setObjectName(u"optMetode_"_qs + QString::number(i));
        f4->addWidget(m_methods[size_t(i)]);
    }
    f4->addStretch();
    row->addWidget(m_methodFrame, 1);
    layout->addLayout(row, 1);

    m_dataLabel = ui::named<QLabel>(u"lblData"_qs, this);
    m_dataLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_actionLabel = ui::named<QLabel>(u"lblAksie"_qs, this);
    layout->addWidget(m_dataLabel);
    layout->addWidget(m_actionLabel);

    connect(m_chooser, &MeetingChooser::chosen, this, &TransferPage::chosen);
}

void TransferPage::retranslate()
{
    // The two data labels are children of the page itself and not of the frames, so they stay
    // visible when both frames are hidden.
    const bool afrikaans = language() == Language::Afrikaans;
    m_sourceFrame->setVisible(afrikaans);
    m_methodFrame->setVisible(afrikaans);
    m_sourceFrame->setTitle(u"Data wat bygevoeg moet word se inligting."_qs);
    m_methodFrame->setTitle(u"Oordrag metode"_qs);
    const char16_t *methods[4] = {u"&Vervang bestaande en skraap alle vorige data",
                                  u"Voeg nuwe inligting &by en behou al die bestaande",
                                  u"Be&hou die bestaande en voeg net nuwe data by",
                                  u"&Dateer bestaande data op met die nuwe data sonder enige byvoegings,."};
    for (int i = 0; i < 4; ++i)
        m_methods[size_t(i)]->setText(QString::fromUtf16(methods[i]));
    m_chooser->retranslate();
}

void TransferPage::chosen(const QString &path, bool valid)
{
    // A path marked invalid never reaches setMainDataSet. An invalid file and one the Combine page
    // refuses both fall through to the message below.
    if (valid && m_combine->setMainDataSet(path)) {
        m_status->clear();
        return;
    }
    // The combination keeps writing the file it had: say which, so no one combines into a surprise.
    const QString kept = m_combine->mainDataSet();
    // Both paths go into one arg() call, so a "%2" inside the first path is not taken for the
    // second place marker.
    m_status->setText(
        kept.isEmpty()
            ? u"%1 kan nie as byeenkomsdata gelees word nie. Daar is geen hoofdatastel vir die kombinasie nie."_qs.arg(
                QDir::toNativeSeparators(path))
            : u"%1 kan nie as byeenkomsdata gelees word nie. Die hoofdatastel van die kombinasie bly %2."_qs.arg(
                QDir::toNativeSeparators(path), QDir::toNativeSeparators(kept)));
}

} // namespace dovrin::utilities
