#pragma once

// The controls the forms' headers hold pointers to, declared without their definitions, so a
// form's header names its widgets without pulling in Qt's widget headers.

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedLayout;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QWidget;

namespace dovrin::ui {
class PreviewForm;
class Grid;
class UnsavedWork;
} // namespace dovrin::ui
