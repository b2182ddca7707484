#include "BoundedLineEdit.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QValidator>

namespace lettrane {

// QLineEdit's own maximum length would keep the head of a long insertion;
// a validator sees the whole result, and QLineEdit undoes a change that it
// rejects, its undo step included.
class BoundedLineEdit::LengthValidator : public QValidator {
public:
    explicit LengthValidator(BoundedLineEdit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& text, int& /*position*/) const override {
        return text.size() <= edit_->limit() ? Acceptable : Invalid;
    }

private:
    const BoundedLineEdit* edit_;
};

BoundedLineEdit::BoundedLineEdit(QWidget* parent) : QLineEdit(parent), limit_(maxLength()) {
    setValidator(new LengthValidator(this));
    // Emitted when the validator rejects a change; only insertions are
    // reported, typing at the limit stops silently.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (inserting_)
            refused_ = true;
    });
}

// QLineEdit takes back the text of a rejected change; the cursor and the
// selection, which a drop moves first, come back here.
template <typename Insertion> bool BoundedLineEdit::insertWhole(Insertion insertion) {
    const int curseur = cursorPosition();
    const int debut = selectionStart();
    const int longueur = selectionLength();
    bool refused = false;
    {
        const QScopedValueRollback dedans(inserting_, true);
        const QScopedValueRollback refus(refused_, false);
        insertion();
        refused = refused_;
    }
    if (!refused)
        return false;
    if (longueur == 0)
        setCursorPosition(curseur);
    else if (curseur == debut)
        setSelection(debut + longueur, -longueur);
    else
        setSelection(debut, longueur);
    emit insertionRefused();
    return true;
}

void BoundedLineEdit::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste))
        insertWhole([&] { QLineEdit::keyPressEvent(e); });
    else
        QLineEdit::keyPressEvent(e);
}

// The standard menu, its Paste item going through the same check. That item
// is the one tied to paste(): its text is translated, and this Qt version
// gives it no name.
void BoundedLineEdit::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* item : menu->actions()) {
        // Tied by name or by pointer, depending on the Qt version.
        const bool parNom = disconnect(item, SIGNAL(triggered()), this, SLOT(paste()));
        const bool parPointeur = disconnect(item, &QAction::triggered, this, &QLineEdit::paste);
        if (parNom || parPointeur)
            connect(item, &QAction::triggered, this, [this] { insertWhole([this] { paste(); }); });
    }
    menu->popup(e->globalPos());
}

// The middle button pastes the selection where the platform has one.
void BoundedLineEdit::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton)
        insertWhole([&] { QLineEdit::mouseReleaseEvent(e); });
    else
        QLineEdit::mouseReleaseEvent(e);
}

// A refused drop is no drop: the source keeps what it offered.
void BoundedLineEdit::dropEvent(QDropEvent* e) {
    if (insertWhole([&] { QLineEdit::dropEvent(e); })) {
        e->setDropAction(Qt::IgnoreAction);
        e->ignore();
    }
}

void BoundedLineEdit::inputMethodEvent(QInputMethodEvent* e) {
    insertWhole([&] { QLineEdit::inputMethodEvent(e); });
}

} // namespace lettrane
