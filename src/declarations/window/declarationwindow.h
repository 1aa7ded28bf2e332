#pragma once
// The window every declaration type opens in: a page-like sheet built from
// the type's data, the toolbar (import, print, clear, help, close), the
// attachment row and the stamp-duty box. Values of its controls are read
// and written by control name: the page scripts read them, the import
// dialog writes them.
#include "declarations/engine/script.h"
#include "declarations/window/declarationtype.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zp {

class CaptionHoverGroup;
class PictureButton;

class DeclarationWindow : public QWidget, public ScriptSource
{
    Q_OBJECT
public:
    explicit DeclarationWindow(DeclarationType type, QWidget *parent = nullptr);
    ~DeclarationWindow() override;

    const DeclarationType &type() const { return type_; }

    // ScriptSource: a box's text, a combo's edit text, a label's caption;
    // a check box ticked or an option chosen. Names the window does not
    // have read as "" / not ticked and are remembered (unknownNames()).
    QString text(const QString &control) const override;
    bool ticked(const QString &control) const override;
    // Its text boxes and combos; labels and captions are not typed.
    bool typed(const QString &control) const override;
    QStringList unknownNames() const;

    // Writes a value whole, as the import does: typing limits do not apply.
    bool setText(const QString &control, const QString &value);
    void setTicked(const QString &control, bool on);
    // Any control of the window by name (fields, labels, toolbar...).
    QWidget *control(const QString &name) const;
    QStringList fieldNames() const;

    QString currentPage() const;
    void showPage(const QString &page);
    // The sheet page that holds `box`, shown.
    void showPageOf(const QWidget *box);
    // The import shows the first page after its writes.
    void showFirstSheetPage() { showPage(type_.pages.value(0)); }

    // The commands behind the toolbar and the buttons.
    void importPerson();
    void printCommand();
    void clear();
    void showHelpTopic();
    void chooseAttachedFile();
    // Hands the attached file to the desktop; says so when no program takes
    // it. A press while the desktop has not answered yet does nothing.
    void openAttachedFile();
    bool openingAttachment() const;
    void chooseOption(const QString &option);

    // True when some required field is empty (blanks only count as empty).
    bool requiredFieldMissing() const;
    // The two pages; the error when the print failed (nothing was printed).
    PrintOutcome printFilled();
    PrintOutcome printBlank();
    // The name the printed declaration goes by in the print queue: its type.
    QString jobTitle() const;

protected:
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildDesk();
    void buildSheet();
    // The sheet's steps, one per kind of element.
    void addGuideAndHint(const FieldSpec &f);
    QLabel *addLabel(const LabelSpec &l);
    void addBoxes();
    void addOptionGroup(const OptionGroupSpec &g);
    void moveIntoFrame(const FieldSpec &f);
    void addPicture(const PictureSpec &p);
    void addPageLink(const PageLinkSpec &l);
    QWidget *lastBoxOn(const QString &page) const;
    struct ToolbarTool;
    void buildToolbar();
    QList<ToolbarTool> toolbarTools() const;
    void chainToolFocus(PictureButton *icon, QWidget *&previous);
    PictureButton *addToolCaption(QWidget *panel, const QString &name, const QString &text, const QRect &place);
    void addTool(QWidget *panel, const ToolbarTool &t, QWidget *&previous);
    void addCloseTool(QWidget *panel, QWidget *&previous);
    void buildAttachmentRow();
    void wireKeys();
    void open();
    void pressClose();
    void closeByIcon();
    bool typedKey(QWidget *box, QKeyEvent *k);
    void applyOption(const OptionGroupSpec &group, const OptionSpec &o);

    DeclarationType type_;
    QWidget *desk_ = nullptr;
    QHash<QString, QWidget *> pages_;
    QHash<QString, QWidget *> controls_;
    QHash<QWidget *, const FieldSpec *> typingRules_;
    QLabel *tile_ = nullptr;
    PictureButton *closeIcon_ = nullptr;
    QWidget *closePressed_ = nullptr;
    QLineEdit *attachment_ = nullptr;
    CaptionHoverGroup *hover_ = nullptr;
    QList<QWidget *> surfaces_;
    mutable QSet<QString> unknown_;
    bool focusedOnce_ = false;
    bool closing_ = false;
};

} // namespace zp
