#pragma once

#include <QComboBox>
#include <QListWidget>

namespace dovrin::launcher::ui {

/// Drive list: the mounted volumes (the drives of this machine).
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);
    /// Shows the volume that holds `path`, without raising driveChosen.
    void showDriveOf(const QString &path);
signals:
    void driveChosen(const QString &root);
};

/// Folder list: the open folder's ancestors from the root down, then its subfolders. Double-click
/// or Enter opens a folder.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent = nullptr);
    /// The open folder, without a closing separator (except at the root).
    QString path() const { return m_path; }
    /// Opens a folder; false (and nothing changes) when it does not exist.
    bool setPath(const QString &folder);
signals:
    void pathChanged(const QString &path);

private:
    QString m_path;
    void fill();
};

/// File list: the files of one folder that match "*.mdb", matched without regard to case.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);
signals:
    void fileClicked(const QString &name);

private:
    QString m_folder;
};

} // namespace dovrin::launcher::ui
