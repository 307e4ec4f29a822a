#pragma once

#include "common/core/language.h"
#include "common/meet/folderpaths.h"
#include "setup/domain/pathoptions.h"

#include <QWidget>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace dovrin::db {
class Database;
}

namespace dovrin::setup {

/// The "Gidse" / "Paths" page: where the office programs are, the storage folders of the suite and
/// the document base names. Every button writes into Paths at once.
class PathsPage : public QWidget {
    Q_OBJECT
public:
    PathsPage(const QString &programFolder, Language language, QWidget *parent = nullptr);

    void retranslate(Language language);
    /// Takes the stored paths as the page's copies. Boxes the user typed into and has not saved keep their text.
    void load(db::Database *paths, const meet::FolderPaths &stored);
    /// Without a readable Kvd07.mdb nothing on the page can be saved.
    void setPathsFile(db::Database *paths);
    /// Where the program search looks besides PATH (the usual install folders unless set).
    void setSearchFolders(const QStringList &folders) { m_searchFolders = folders; }
    bool hasUnsavedEdits() const { return m_boxesEdited || m_namesEdited; }
    /// Edits a Stoor button of the page writes: an office program's boxes, the document names.
    bool hasSavableEdits() const;
    /// Saves those edits; false when one could not be saved.
    bool saveEdits();
    const meet::FolderPaths &copies() const { return m_copies; }

    void choosePath(int option);
    void setFolderLevels(bool three);
    /// True when the program was found (and shown in the boxes, not yet saved).
    bool searchOfficeProgram();
    /// The two saves: false when nothing was written (refused, cancelled or failed, and said so).
    bool saveProgramPath();
    bool createStorageFolder();
    void createAllFolders();
    void testPaths();
    bool saveReportNames();

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    /// The folder tree over the disk, made once, when the page is first shown.
    void buildFolderTree();
    QGroupBox *buildPathFrame();
    QGroupBox *buildLevelFrame(QWidget *parent);
    QGroupBox *buildBrowser();
    QGroupBox *buildNamesFrame();
    void showLevels();
    void moveFolderList(const QString &folder);
    void folderListChanged();
    void fileClicked(QListWidgetItem *item);
    void driveChanged(int index);
    QString driveRoot() const;
    QString defaultLastLevel(int option) const;
    bool saveFailed(const std::exception &e);
    /// What a Save button wrote, said once it is on file.
    void tellSaved(const QString &text);

    QString m_programFolder;
    QStringList m_searchFolders;
    Language m_language = Language::Afrikaans;
    db::Database *m_paths = nullptr;
    meet::FolderPaths m_copies;
    meet::DocumentNames m_loadedNames; ///< the names the boxes were filled with
    int m_option = -1;
    FolderLevels m_levels;
    bool m_levelsNamed = false;
    bool m_boxesEdited = false;
    bool m_namesEdited = false;
    bool m_movingList = false;
    QString m_folderToShow; ///< where the tree goes once it is made

    QGroupBox *m_pathFrame = nullptr, *m_levelFrame = nullptr, *m_browserFrame = nullptr, *m_namesFrame = nullptr;
    QButtonGroup *m_options = nullptr;
    std::array<QRadioButton *, kPathOptions> m_pathOptions{};
    QLabel *m_programLabel = nullptr, *m_folderBoxLabel = nullptr, *m_folderLabel = nullptr;
    QLabel *m_statusLine = nullptr; ///< what "Toets" and "Soek" did
    QLineEdit *m_programBox = nullptr, *m_folderBox = nullptr;
    QPushButton *m_testButton = nullptr, *m_searchButton = nullptr, *m_saveButton = nullptr,
                *m_allInOneButton = nullptr;

    std::array<QLineEdit *, 3> m_levelBoxes{};
    QLabel *m_levelCountLabel = nullptr;
    std::array<QRadioButton *, 2> m_levelCountOptions{};
    QPushButton *m_createButton = nullptr;
    std::array<QWidget *, 2> m_lines{};

    QComboBox *m_driveBox = nullptr;
    QTreeView *m_folderTree = nullptr;
    QFileSystemModel *m_folders = nullptr;
    QListWidget *m_fileList = nullptr;
    QLabel *m_driveLabel = nullptr;

    std::array<QLabel *, 8> m_reportNameLabels{}, m_extensionLabels{};
    std::array<QLineEdit *, 8> m_reportNameBoxes{};
    QPushButton *m_saveNamesButton = nullptr;
    QLabel *m_namesNote = nullptr;
    QAbstractButton *m_help = nullptr;
};

} // namespace dovrin::setup
