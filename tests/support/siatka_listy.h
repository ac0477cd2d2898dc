// A list window as the section editors have it, for the tests of the keys
// that reach it: a grid whose Return or Enter opens a record window of a
// name box, OK and Anuluj.
#pragma once

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <map>

// The list: a grid of 3 x 3 cells, edited in none, that counts the presses
// of each key reaching it; Return or Enter opens the record (`otworz`) and
// goes no further.
class SiatkaListy : public QObject {
public:
    explicit SiatkaListy(std::function<void()> otworz) : otworz_(std::move(otworz))
    {
        (new QVBoxLayout(&okno))->addWidget(siatka);
        siatka->setModel(&model);
        siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
        siatka->installEventFilter(this);
    }

    // Shown and active, the grid's first cell current and the focus in it.
    bool pokaz()
    {
        okno.show();
        okno.activateWindow();
        if (!QTest::qWaitForWindowActive(&okno, 20000))
            return false;
        siatka->setFocus();
        siatka->setCurrentIndex(model.index(0, 0));
        return true;
    }

    QDialog okno;
    QTableView *siatka = new QTableView;
    QStandardItemModel model{3, 3};
    std::map<int, int> naciski; // of each key

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent *>(e)->key();
        ++naciski[k];
        if (k != Qt::Key_Return && k != Qt::Key_Enter)
            return false;
        otworz_();
        return true;
    }

private:
    std::function<void()> otworz_;
};

// The controls of a record window in `r`: a name box, OK, which accepts,
// and Anuluj, which rejects, neither of them an auto-default button nor
// taking the focus from a click, as a record window's. Answers OK.
inline QPushButton *rekordListy(QDialog &r)
{
    auto *u = new QVBoxLayout(&r);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    auto *anuluj = new QPushButton(QStringLiteral("Anuluj"));
    u->addWidget(new QLineEdit);
    for (QPushButton *b : {ok, anuluj}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        u->addWidget(b);
    }
    QObject::connect(ok, &QPushButton::clicked, &r, &QDialog::accept);
    QObject::connect(anuluj, &QPushButton::clicked, &r, &QDialog::reject);
    return ok;
}
