/*
 * Builds the list window's grid over the in-memory table and keeps its current row across
 * rebuilds, refreshes and prints. The constructor sets up a read-only grid that selects one whole
 * row, with the field delegate, and both a double click and Enter run the current row's edit
 * through wykonaj. Rows are known by their item number (RolaNr): nrBiezacy reads that number from
 * the current index, and przejdzDo turns it back into a table row and maps it through any proxy
 * models to a grid index. Of the two refreshes, only memProjlistaTworz moves to the first row and
 * applies the rebuild rule.
 */
#include "edytor_listy.h"

#include "kontrolki_pol.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// An index of the table as the grid sees it, through the proxy models
// between them; invalid when a proxy leaves the row out.
QModelIndex doWidoku(const QAbstractItemView *v, QModelIndex i)
{
    // Collects the proxies from the grid's model down to the table, prepending each one so that
    // the loop below maps from the innermost source outwards. Example: the grid's model A proxies
    // B, which proxies the table; the walk meets A then B, the list becomes [B, A], and the table
    // index is mapped by B first, then by A.
    QList<const QAbstractProxyModel *> proksy;
    for (const QAbstractItemModel *m = v->model(); auto *p = qobject_cast<const QAbstractProxyModel *>(m);
         m = p->sourceModel())
        proksy.prepend(p);
    for (const QAbstractProxyModel *p : proksy)
        i = p->mapFromSource(i);
    return i;
}

} // namespace

TEdytorListy::TEdytorListy(Przyciski przyciski, QWidget *parent) : TEdytorSekcji(przyciski, parent)
{
    memproj = new TTabelaPamieci(this);
    DBGrid1 = new QTableView(obszar);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(memproj);
    DBGrid1->setItemDelegate(new TDelegatPol(DBGrid1));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->installEventFilter(this);
    auto *uklad = new QVBoxLayout(obszar);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(DBGrid1);
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { wykonaj([this] { but_poprawClick(); }); });
}

// The rows are read through the derived list, which is gone by now; the
// dialog's destructor still hides the grid, which asks for them.
TEdytorListy::~TEdytorListy() { memproj->ustawPola({}, {}); }

void TEdytorListy::ustawKolumny(std::vector<TKolumnaTabeli> kolumny, std::function<int()> ileWierszy)
{
    memproj->ustawPola(std::move(kolumny), std::move(ileWierszy));
    // The minimum width is the frame on both sides plus 24 plus the sum of the column widths; a
    // frame of 1 and columns of 60 and 100 give 2 + 24 + 160 = 186.
    int szerokosc = 2 * DBGrid1->frameWidth() + 24;
    for (int k = 0; k < memproj->ileKolumn(); ++k) {
        const int s = memproj->pola()[size_t(k)].opis.szerokosc;
        DBGrid1->setColumnWidth(k, s);
        szerokosc += s;
    }
    DBGrid1->setMinimumWidth(szerokosc);
}

void TEdytorListy::jezykRamy()
{
    memproj->jezykId = jezykId;
    memproj->odswiezTytuly();
}

int TEdytorListy::nrBiezacy() const
{
    const QModelIndex i = DBGrid1->currentIndex();
    // 0 stands for no current row, which is why callers act only on nr > 0.
    return i.isValid() ? i.data(TTabelaPamieci::RolaNr).toInt() : 0;
}

void TEdytorListy::przejdzDo(int nr)
{
    const int w = memproj->wiersz(nr);
    // A negative row means the number is not in the table, and the current row is left as it is.
    if (w < 0)
        return;
    const QModelIndex i = doWidoku(DBGrid1, memproj->index(w, 0));
    if (i.isValid())
        DBGrid1->setCurrentIndex(i);
}

void TEdytorListy::odswiezListe()
{
    // The number is read before the rows are rebuilt, so the row is found again by its item number
    // rather than by its position.
    const int nr = nrBiezacy();
    memproj->odswiez();
    if (nr > 0)
        przejdzDo(nr);
}

void TEdytorListy::memProjlistaTworz()
{
    memproj->odswiez();
    // The index is taken from the grid's own model, so under a filter it is the first row the grid
    // actually shows.
    const QModelIndex pierwszy = DBGrid1->model()->index(0, 0);
    if (pierwszy.isValid())
        DBGrid1->setCurrentIndex(pierwszy);
    // Zmiana sets wynik and calls modyfikacja, TylkoOk only calls modyfikacja, and BezZmiany does
    // neither.
    if (przebudowa == Przebudowa::Zmiana)
        wynik = true;
    if (przebudowa != Przebudowa::BezZmiany)
        modyfikacja();
}

void TEdytorListy::but_poprawClick()
{
    const int nr = nrBiezacy();
    if (nr > 0)
        edytujPozycje(nr);
}

void TEdytorListy::showEvent(QShowEvent *e)
{
    TEdytorSekcji::showEvent(e);
    // The window opens on its grid: the arrows move the current row and
    // Return edits it.
    if (!e->spontaneous())
        DBGrid1->setFocus(Qt::OtherFocusReason);
}

bool TEdytorListy::eventFilter(QObject *o, QEvent *e)
{
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            wykonaj([this] { but_poprawClick(); });
            return true;
        }
    }
    return TEdytorSekcji::eventFilter(o, e);
}

void TEdytorListy::wydrukuj()
{
    const int nr = nrBiezacy();
    DBGrid1->setUpdatesEnabled(false);
    // The destructor runs however the frame's print ends, even by an exception, so the row is made
    // current again before repainting is switched back on.
    struct Przywroc {
        TEdytorListy *o;
        int nr;
        ~Przywroc()
        {
            o->przejdzDo(nr);
            o->DBGrid1->setUpdatesEnabled(true);
        }
    } przywroc{this, nr};
    TEdytorSekcji::wydrukuj();
}
