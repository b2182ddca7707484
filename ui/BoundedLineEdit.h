// A line edit that never holds more than a given number of characters, and
// never cuts what is put into it.
//
// Typing at the limit simply stops, as with QLineEdit's maximum length. A
// paste (keys, context menu, middle button), a drop or an input method's
// commit whose result would exceed the limit inserts nothing at all: the
// text, the selection and the undo history stay as they were, and
// insertionRefused tells the window, which says why.
#pragma once

#include <QLineEdit>

namespace lettrane {

class BoundedLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit BoundedLineEdit(QWidget* parent = nullptr);

    // The longest text, in characters (UTF-16 code units, as QLineEdit counts).
    int limit() const { return limit_; }
    void setLimit(int characters) { limit_ = characters; }

signals:
    // A paste, a drop or a commit was refused whole.
    void insertionRefused();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    class LengthValidator;

    // Runs an insertion that is refused whole, and reported, when too long.
    // True when it was refused.
    template <typename Insertion> bool insertWhole(Insertion insertion);

    int limit_;
    bool inserting_ = false;
    bool refused_ = false;
};

} // namespace lettrane
