/*
 * Installs a key filter on an item view that makes the first selection itself. Once anything is
 * selected, or when the view has no rows, the keys go on to the view's own handling.
 */
#include "toolkit/liststep.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace zp {
namespace {

class FirstStepFilter : public QObject
{
public:
    explicit FirstStepFilter(QAbstractItemView *list)
        : QObject(list)
        , list_(list)
    { }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != list_ || e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        // Keypad arrows carry KeypadModifier, so it is masked out; Shift, Ctrl or Alt leave the
        // key to the view.
        if (k->modifiers() & ~Qt::KeypadModifier)
            return false;
        const bool first = k->key() == Qt::Key_Down || k->key() == Qt::Key_Up || k->key() == Qt::Key_Home;
        if (!first && k->key() != Qt::Key_End)
            return false;
        QAbstractItemModel *model = list_->model();
        QItemSelectionModel *selection = list_->selectionModel();
        if (!model || !selection || selection->hasSelection())
            return false;
        const int rows = model->rowCount(list_->rootIndex());
        if (rows == 0)
            return false;
        // With 5 rows, Down, Up and Home give row 0, End row 4.
        const QModelIndex at = model->index(first ? 0 : rows - 1, 0, list_->rootIndex());
        selection->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
        list_->scrollTo(at);
        // Swallowed, or the view would step on from the row just made current.
        return true;
    }

private:
    QAbstractItemView *list_;
};

} // namespace

void stepFromNothingSelected(QAbstractItemView *list)
{
    if (list)
        list->installEventFilter(new FirstStepFilter(list));
}

} // namespace zp
