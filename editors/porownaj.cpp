/*
 * A modal dialog that lists a compare's differences in a read-only grid of four columns: the
 * item's id, its name, the PC's value and the controller's value. A caller clears it and sets its
 * title with inicjuj, adds one row per difference with dopisz, then shows it with pokazOkno, which
 * sets the headers of the language, selects the first row and blocks in exec until the window
 * closes. formaPorownaj hands out one instance made on first use, so rows from one compare stay in
 * the model until the next inicjuj.
 */
#include "porownaj.h"

#include "okna_wspolne.h"
#include "siatka_kb.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

TFormPorownaj::TFormPorownaj(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormPorownaj"));
    resize(847, 528);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(25);

    // The grid's data: dopisz appends rows and inicjuj empties it. Its column count of 4 must
    // match the four header labels in teksty and the four widths below.
    memproj = new QStandardItemModel(0, 4, this);
    memproj->setObjectName(QStringLiteral("memproj"));
    DBGrid1 = new TDBgrid_kb(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(memproj);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setWordWrap(false);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    // Widths in pixels of the id, name, PC value and controller value columns, in that order.
    const int szerokosci[] = {88, 276, 174, 290};
    for (int k = 0; k < 4; ++k)
        DBGrid1->setColumnWidth(k, szerokosci[k]);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(41);
    but_zamknij = new QPushButton(Panel2);
    but_zamknij->setObjectName(QStringLiteral("but_zamknij"));
    auto *dol = new QHBoxLayout(Panel2);
    dol->addStretch();
    dol->addWidget(but_zamknij);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(Panel1);
    uklad->addWidget(DBGrid1, 1);
    uklad->addWidget(Panel2);

    connect(but_zamknij, &QPushButton::clicked, this, &QDialog::reject);
    // Polish titles until pokazOkno sets those of the language.
    teksty(tr("W programie"));
}

void TFormPorownaj::teksty(const QString &program)
{
    but_zamknij->setText(tr("Zamknij"));
    // Only the third header comes from the caller: the constructor passes the short "W programie"
    // and jezyk the longer text. The other labels are translated again on each call.
    memproj->setHorizontalHeaderLabels({tr("Id/Nr"), tr("Nazwa pozycji"), program, tr("W sterowniku")});
}

void TFormPorownaj::jezyk() { teksty(tr("W programie na PC")); }

void TFormPorownaj::changeEvent(QEvent *e)
{
    // A language switch translates the headers and the button again, and the base handler still
    // runs.
    if (e->type() == QEvent::LanguageChange)
        jezyk();
    QDialog::changeEvent(e);
}

void TFormPorownaj::inicjuj(const QString &a_tytul)
{
    memproj->removeRows(0, memproj->rowCount());
    setWindowTitle(a_tytul);
}

void TFormPorownaj::dopisz(const QString &a_id, const QString &a_nazwa, const QString &a_program,
                           const QString &a_sterownik)
{
    // Each text is cut to its column's limit, dlugoscId for the id and dlugoscPola for the other
    // three, and a shorter text stays as it is.
    memproj->appendRow({new QStandardItem(a_id.left(dlugoscId)), new QStandardItem(a_nazwa.left(dlugoscPola)),
                        new QStandardItem(a_program.left(dlugoscPola)),
                        new QStandardItem(a_sterownik.left(dlugoscPola))});
}

void TFormPorownaj::pokazOkno(int a_jezykId)
{
    jezykId = a_jezykId;
    jezyk();
    // Row 0 is selected only when rows exist, because on an empty model index(0, 0) is invalid.
    if (memproj->rowCount() > 0)
        DBGrid1->setCurrentIndex(memproj->index(0, 0));
    wysrodkuj(*this);
    // Each showing opens on the list, whatever had the focus last time.
    DBGrid1->setFocus(Qt::OtherFocusReason);
    // exec blocks until the close button rejects the dialog.
    exec();
}

TFormPorownaj &formaPorownaj()
{
    // Lives for the whole run, like the window it stands for.
    static TFormPorownaj *okno = new TFormPorownaj;
    return *okno;
}
