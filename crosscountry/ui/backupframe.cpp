#include "crosscountry/ui/backupframe.h"

#include "common/core/paths.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/panelkeys.h"
#include "common/ui/workbooklists.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace dovrin::crosscountry {

BackupFrame::BackupFrame(Language language, const QString &programFolder, QWidget *parent)
    : QGroupBox(parent), m_lang(language), m_texts(language), m_programFolder(programFolder)
{
    setObjectName(u"fraRug"_qs);
    auto *l = new QGridLayout(this);
    m_caption = new QLabel(this);
    m_drives = new QComboBox(this);
    m_folders = new QListWidget(this);
    m_files = new QListWidget(this);
    m_name = new QLineEdit(this);
    m_drives->setObjectName(u"drvRug"_qs);
    m_folders->setObjectName(u"dirRug"_qs);
    m_files->setObjectName(u"filRug"_qs);
    m_texts.text(ui::unseenCaption(m_drives, u"lblDrive"_qs), {u"Skyf", u"Drive"});
    m_texts.accessibleName(m_drives, {u"Skyf", u"Drive"});
    m_texts.accessibleName(m_folders, {u"Gidse", u"Folders"});
    m_texts.accessibleName(m_files, {u"Lêers", u"Files"});
    auto *nameLabel = m_texts.text(new QLabel(this), {u"&Lêer", u"File &name"});
    nameLabel->setBuddy(m_name);
    auto *go = m_texts.text(new QPushButton(this), {u"&Gaan voort", u"&Continue"});
    auto *cancel = m_texts.text(new QPushButton(this), {u"Ka&nselleer", u"C&ancel"});
    m_texts.add([this](Language) { showCaption(); });
    l->addWidget(m_caption, 0, 0, 1, 2);
    l->addWidget(m_drives, 1, 0, 1, 2);
    l->addWidget(m_folders, 2, 0);
    l->addWidget(m_files, 2, 1);
    l->addWidget(nameLabel, 3, 0);
    l->addWidget(m_name, 3, 1);
    l->addWidget(go, 4, 0);
    l->addWidget(cancel, 4, 1);

    ui::followFolderChoices(
        this, m_drives, m_folders, [this] { return m_folder; }, [this] { return m_programFolder; },
        [this](const QString &folder) { showFolder(folder); });
    // A file picked (clicked, or chosen with the arrows or Space) names the copy; the row the list
    // makes current when it takes the focus is no choice.
    connect(m_files, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> picked = m_files->selectedItems();
        if (!picked.isEmpty())
            m_name->setText(picked.first()->text());
    });
    connect(go, &QPushButton::clicked, this, [this] {
        hide();
        emit continued();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        hide();
        emit cancelled();
    });
    // The suggested name is there to be kept or typed over.
    ui::holdKeys(this, {.cancel = cancel, .first = m_name});
    // The lists start at the program folder and keep the last choice for the run.
    showFolder(m_programFolder);
    hide();
}

void BackupFrame::showFolder(const QString &folder)
{
    m_folder = ui::showWorkbookFolder(folder, m_programFolder, m_drives, m_folders, m_files, {u"*.mdb"_qs});
}

void BackupFrame::showCaption()
{
    m_caption->setText(m_mode == Backup ? t(u"Rugsteun", u"Backup") : t(u"Terugplaas", u"Restore"));
}

void BackupFrame::setLanguage(Language language)
{
    m_lang = language;
    m_texts.apply(language);
}

void BackupFrame::openFor(Mode mode, const QString &suggestedName)
{
    m_mode = mode;
    showCaption();
    if (mode == Backup)
        m_name->setText(suggestedName);
    showFolder(m_folder);
    show();
    raise();
    // The focus lands on the proposed name: what is typed replaces it.
    m_name->selectAll();
}

} // namespace dovrin::crosscountry
