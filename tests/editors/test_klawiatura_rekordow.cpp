// Record windows finished from the keyboard alone, through real keys to
// the window run by its entry function: an edit, then Tab (Ctrl+Tab out
// of a grid, which keeps Tab for its cells) to OK or Anuluj and Return,
// in windows with a grid (the program editor, the washing program, whose
// name box is disabled so that the grid is its only data control) and
// without (a digital output, a measuring input). OK takes the edit, a
// cell still being edited included; Anuluj takes nothing. Return, Enter or
// Space held down on OK or Anuluj presses it once; held on the OK of a
// digital output opened from the outputs' grid, or of a box over it, it
// opens nothing from the grid once the window is gone.
#include "komunikaty_skrypt.h"
#include "test_qt.h"
#include "wejscie_okna.h"

#include "edytor_sekcji.h"
#include "komunikaty.h"
#include "okna_komunikatow.h"
#include "okno_rekordu.h"
#include "program.h"
#include "programy.h"
#include "programy_transfer.h"
#include "przekazniki.h"
#include "przekazniki_edytor.h"
#include "tabela_pamieci.h"
#include "wejscia_pomiarowe.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

#include <cstring>
#include <memory>

using R = RodzajKomunikatu;

namespace {

// The third cell of the grid's first row made current from the keyboard:
// Tab to the grid, Ctrl+Home, Right twice.
void doTrzeciejKomorki(QWidget &okno, QTableView *siatka)
{
    QVERIFY(dojdzKlawiszami(&okno, siatka));
    klawisz(&okno, Qt::Key_Home, Qt::ControlModifier);
    klawisz(&okno, Qt::Key_Right);
    klawisz(&okno, Qt::Key_Right);
    QCOMPARE(siatka->currentIndex().column(), 2);
}

// Types a number into the third cell of the grid's first row, from the
// keyboard: Return opens the cell; with `zostaw` the cell is left open.
void wpiszWKomorce(QWidget &okno, QTableView *siatka, const QString &tekst, bool zostaw)
{
    doTrzeciejKomorki(okno, siatka);
    if (QTest::currentTestFailed())
        return;
    klawisz(&okno, Qt::Key_Return);
    QVERIFY(okno.focusWidget() != siatka && siatka->isAncestorOf(okno.focusWidget()));
    klawisz(&okno, Qt::Key_A, Qt::ControlModifier);
    pisz(&okno, tekst);
    if (!zostaw) {
        klawisz(&okno, Qt::Key_Return);
        QTRY_COMPARE(okno.focusWidget(), siatka);
    }
}

// A record window run by its entry function: the edit made from the
// keyboard, and whether the caller's record has it afterwards.
struct Okno {
    const char *nazwa;
    std::function<bool(const std::function<void(TEdytorSekcji &)> &wOknie, bool &zmienione)> edytuj;
    std::function<void(TEdytorSekcji &)> edycja;
};

void wpiszNazwe(TEdytorSekcji &o)
{
    auto *e = o.findChild<QLineEdit *>(QStringLiteral("ed_nazwa"));
    QVERIFY(e);
    QVERIFY2(dojdzKlawiszami(&o, e), "the name box is out of Tab's reach");
    klawisz(&o, Qt::Key_End);
    pisz(&o, QStringLiteral("x"));
}

const std::vector<Okno> &okna()
{
    static const auto przekazniki = [] {
        auto p = std::make_unique<TKopiaRobocza<TPrzekaznikiArray>>();
        std::memset(&p->r, 0, sizeof p->r);
        return p;
    }();
    static const auto programy = [] {
        auto p = std::make_unique<TKopiaRobocza<TProgramyArray100>>();
        std::memset(&p->r, 0, sizeof p->r);
        return p;
    }();
    // A program run through its editor; the edit is 5 hours in row 1.
    const auto program = [](int nr) {
        return [nr](const std::function<void(TEdytorSekcji &)> &f, bool &zmienione) {
            auto p = std::make_unique<TKopiaRobocza<TProgram>>();
            std::memset(&p->r, 0, sizeof p->r);
            const bool wynik =
                przezWejscie<TFProgramMycia>(f, [&] { return edytujProgram(p->r, nr, 1045, programy->r); });
            const TCyklProgramu w = p->r.cykle[0];
            zmienione = w.v[wcGodzin] == 5;
            return wynik;
        };
    };
    // Ctrl+Tab then takes the focus out of the grid to OK, which the edit
    // enabled, the cell left open going in first.
    const auto godziny = [](bool zostaw) {
        return [zostaw](TEdytorSekcji &o) {
            auto &p = static_cast<TFProgramMycia &>(o);
            wpiszWKomorce(p, p.StringGridSetup, QStringLiteral("5"), zostaw);
            klawisz(&o, Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(o.focusWidget(), o.but_ok);
        };
    };
    static const std::vector<Okno> t = {
        {"digital output",
         [](const auto &f, bool &zmienione) {
             TPrzekaznik p{};
             p.nr = 1;
             const bool wynik =
                 przezWejscie<TFEditParPrzek>(f, [&] { return edytujPrzekaznik(przekazniki->r, p, 1045); });
             const TNazwa50char n = p.nazwa;
             zmienione = nazwa50NaTekst(n).endsWith(u'x');
             return wynik;
         },
         wpiszNazwe},
        {"measuring input",
         [](const auto &f, bool &zmienione) {
             TWejscieAnalogowe w{};
             const bool wynik =
                 przezWejscie<TFEditWejsciePom>(f, [&] { return edytujWejsciePomiarowe(1, w, przekazniki->r, 1045); });
             const TNazwa50char n = w.nazwa;
             zmienione = nazwa50NaTekst(n).endsWith(u'x');
             return wynik;
         },
         wpiszNazwe},
        {"program, cell left", program(2), godziny(false)},
        {"program, cell open", program(2), godziny(true)},
        {"washing program, cell left", program(nrProgramuMycia), godziny(false)},
        {"washing program, cell open", program(nrProgramuMycia), godziny(true)},
    };
    return t;
}

// Counts the windows of type T that are shown; each beyond the expected
// number is closed as soon as it is up.
template <class T>
class LicznikOkien : public QObject {
public:
    explicit LicznikOkien(int oczekiwane) : oczekiwane_(oczekiwane) { qApp->installEventFilter(this); }
    int ile = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<T *>(o) && ++ile > oczekiwane_)
            QTimer::singleShot(0, o, [o] { static_cast<T *>(o)->reject(); });
        return false;
    }

private:
    int oczekiwane_;
};

// Counts the cell editors that come up in a grid.
class LicznikEdytorow : public QObject {
public:
    explicit LicznikEdytorow(QAbstractItemView *siatka) : siatka_(siatka) { qApp->installEventFilter(this); }
    int ile = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() &&
            static_cast<QWidget *>(o)->parentWidget() == siatka_->viewport())
            ++ile;
        return false;
    }

private:
    QAbstractItemView *siatka_;
};

} // namespace

class TestKlawiaturaRekordow : public TestQt {
    Q_OBJECT

private slots:
    // A tap of Return in every window; Return, Enter and Space held past
    // their repeat delay in a window without a grid and in one with a cell
    // left open. Either presses OK or Anuluj once: one question for
    // Anuluj, the edit handed back once for OK.
    void klawiszNaPrzycisku_data()
    {
        QTest::addColumn<int>("okno");
        QTest::addColumn<bool>("ok"); // else Anuluj
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<bool>("trzymany");
        for (size_t i = 0; i < okna().size(); ++i)
            for (const bool ok : {true, false})
                QTest::addRow("%s, %s, Return", okna()[i].nazwa, ok ? "OK" : "Anuluj")
                    << int(i) << ok << int(Qt::Key_Return) << false;
        for (const size_t i : {size_t(0), size_t(3)})
            for (const bool ok : {true, false})
                for (const int k : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)})
                    QTest::addRow("%s, %s, %s held", okna()[i].nazwa, ok ? "OK" : "Anuluj", nazwaKlawisza(k))
                        << int(i) << ok << k << true;
    }
    void klawiszNaPrzycisku()
    {
        QFETCH(int, okno);
        QFETCH(bool, ok);
        QFETCH(int, klawisz);
        QFETCH(bool, trzymany);
        const Okno &w = okna()[size_t(okno)];
        KomunikatySkrypt komunikaty;
        int klikniec = 0;
        bool zmienione = false;
        const bool wynik = w.edytuj(
            [&](TEdytorSekcji &o) {
                QVERIFY(QTest::qWaitForWindowActive(&o));
                w.edycja(o);
                QVERIFY(!QTest::currentTestFailed());
                QPushButton *cel = ok ? o.but_ok : o.but_anuluj;
                connect(cel, &QPushButton::clicked, [&] { ++klikniec; });
                QVERIFY(dojdzKlawiszami(&o, cel));
                if (!ok)
                    komunikaty.oczekuj(R::Pytanie, "Uwaga: Zmiany nie zostały zapisane. Kontynuować?", 1);
                if (trzymany)
                    KlawiszTrzymany(&o, Qt::Key(klawisz)).trzymaj();
                else
                    ::klawisz(&o, Qt::Key(klawisz));
                QVERIFY(komunikaty.pusty());
                QTRY_VERIFY(!o.isVisible());
            },
            zmienione);
        QCOMPARE(klikniec, 1);
        QCOMPARE(wynik, ok);
        QCOMPARE(zmienione, ok);
    }

    // "[DO] WYjścia cyfrowe": Return opens DO1.1 from the grid, its name is
    // changed, and Return or Enter held on its OK closes it with the change
    // at the first release taken for the key-up; or Return or Enter held on
    // the OK of "Brak komunikacji" over the grid closes the box on the
    // press. The rest of the hold comes once the window's modal run is
    // over, to the grid, which opens no record.
    void nadSiatkaListy_data()
    {
        QTest::addColumn<bool>("komunikat"); // the box, else the record window
        QTest::addColumn<int>("klawisz");
        for (const bool komunikat : {false, true})
            for (const int k : {int(Qt::Key_Return), int(Qt::Key_Enter)})
                QTest::addRow("%s, %s held", komunikat ? "box OK" : "record OK", nazwaKlawisza(k)) << komunikat << k;
    }
    void nadSiatkaListy()
    {
        QFETCH(bool, komunikat);
        QFETCH(int, klawisz);
        auto przekazniki = std::make_unique<TKopiaRobocza<TPrzekaznikiArray>>();
        std::memset(&przekazniki->r, 0, sizeof przekazniki->r);
        KomunikatyOkienne okienne;
        const LicznikOkien<TFEditParPrzek> rekordy(komunikat ? 0 : 1);
        // The key held on the window until it closes.
        std::unique_ptr<KlawiszTrzymany> k;
        const auto trzymajDoZamkniecia = [&](QWidget *w) {
            k = std::make_unique<KlawiszTrzymany>(w, Qt::Key(klawisz));
            while (w->isVisible() && k->krok()) {
            }
        };
        bool sprawdzone = false;
        gdyOknoModalne<Tflistaprzekaznikow>([&](Tflistaprzekaznikow *o) {
            QVERIFY(QTest::qWaitForWindowActive(o));
            QVERIFY(dojdzKlawiszami(o, o->DBGrid1));
            QCOMPARE(o->nrBiezacy(), 1);
            if (komunikat) {
                ustawKomunikaty(&okienne);
                gdyOknoModalne<QMessageBox>([&](QMessageBox *box) {
                    QVERIFY(QTest::qWaitForWindowActive(box));
                    QCOMPARE(box->focusWidget(), box->button(QMessageBox::Ok));
                    trzymajDoZamkniecia(box);
                });
                pokazBlad(QStringLiteral("Brak komunikacji"));
            } else {
                // The press of Return opens the record; its release comes to
                // the record.
                gdyOknoModalne<TFEditParPrzek>([&](TFEditParPrzek *r) {
                    QVERIFY(QTest::qWaitForWindowActive(r));
                    zdarzenieKlawisza(r, QEvent::KeyRelease, Qt::Key_Return, {}, QStringLiteral("\r"), czasKlawisza());
                    wpiszNazwe(*r);
                    QVERIFY(dojdzKlawiszami(r, r->but_ok));
                    trzymajDoZamkniecia(r);
                });
                zdarzenieKlawisza(o, QEvent::KeyPress, Qt::Key_Return, {}, QStringLiteral("\r"), czasKlawisza());
            }
            QVERIFY(k);
            k->doOkna(o);
            k->trzymaj();
            QCOMPARE(rekordy.ile, komunikat ? 0 : 1);
            if (!komunikat) {
                const TNazwa50char n = o->przekaznikiLista[0].nazwa;
                QVERIFY(nazwa50NaTekst(n).endsWith(u'x'));
            }
            QTRY_COMPARE(QApplication::activeModalWidget(), o);
            QCOMPARE(o->focusWidget(), o->DBGrid1);
            ::klawisz(o, Qt::Key_Escape);
            QTRY_VERIFY(!o->isVisible());
            sprawdzone = true;
        });
        KomunikatySkrypt pytania;
        if (!komunikat)
            pytania.oczekuj(R::Pytanie, "Uwaga: Zmiany nie zostały zapisane. Kontynuować?", 1);
        QVERIFY(!edytujPrzekazniki(przekazniki->r, 1045));
        QVERIFY(sprawdzone);
        QVERIFY(pytania.pusty());
    }

    // Return or Enter held in the program list's grid: its press opens the
    // highlighted program, in whose grid, which has the focus, Return edits
    // the current cell. The rest of the hold comes to the program's window,
    // another than its press went to, and edits no cell there.
    void zListyDoProgramu_data()
    {
        QTest::addColumn<int>("klawisz");
        for (const int k : {int(Qt::Key_Return), int(Qt::Key_Enter)})
            QTest::addRow("%s held", nazwaKlawisza(k)) << k;
    }
    void zListyDoProgramu()
    {
        QFETCH(int, klawisz);
        auto programy = std::make_unique<TKopiaRobocza<TProgramyArray100>>();
        std::memset(&programy->r, 0, sizeof programy->r);
        KomunikatySkrypt komunikaty;
        int edytorow = -1;
        bool sprawdzone = false;
        gdyOknoModalne<Tflistaprojektow>([&](Tflistaprojektow *o) {
            QVERIFY(QTest::qWaitForWindowActive(o));
            QVERIFY(dojdzKlawiszami(o, o->DBGrid1));
            KlawiszTrzymany k(o, Qt::Key(klawisz));
            gdyOknoModalne<TFProgramMycia>([&](TFProgramMycia *r) {
                QVERIFY(QTest::qWaitForWindowActive(r));
                doTrzeciejKomorki(*r, r->StringGridSetup);
                QVERIFY(!QTest::currentTestFailed());
                const LicznikEdytorow edytory(r->StringGridSetup);
                k.trzymaj();
                edytorow = edytory.ile;
                QCOMPARE(r->focusWidget(), r->StringGridSetup);
                // The next press is a press of its own.
                ::klawisz(r, Qt::Key(klawisz));
                QCOMPARE(edytory.ile, edytorow + 1);
                // Esc stores the cell, as Enter does; then the window asks.
                ::klawisz(r, Qt::Key_Escape);
                komunikaty.oczekuj(R::Pytanie, "Uwaga: Zmiany nie zostały zapisane. Kontynuować?", 1);
                ::klawisz(r, Qt::Key_Escape);
                QTRY_VERIFY(!r->isVisible());
            });
            k.trzymaj();
            QTRY_COMPARE(QApplication::activeModalWidget(), o);
            ::klawisz(o, Qt::Key_Escape);
            QTRY_VERIFY(!o->isVisible());
            sprawdzone = true;
        });
        QVERIFY(!edytujProgramy(programy->r, 1045));
        QVERIFY(sprawdzone);
        QCOMPARE(edytorow, 0);
        QVERIFY(komunikaty.pusty());
    }

    // Ctrl+Shift+Tab leaves a grid for the control before it, Ctrl+Tab for
    // the one after it, and Tab brings the focus back in.
    void wyjscieZSiatki_data()
    {
        QTest::addColumn<int>("nr");
        QTest::newRow("program") << 2;
        QTest::newRow("washing program") << int(nrProgramuMycia);
    }
    void wyjscieZSiatki()
    {
        QFETCH(int, nr);
        auto program = std::make_unique<TKopiaRobocza<TProgram>>();
        std::memset(&program->r, 0, sizeof program->r);
        auto programy = std::make_unique<TKopiaRobocza<TProgramyArray100>>();
        std::memset(&programy->r, 0, sizeof programy->r);
        bool sprawdzone = false;
        gdyOknoModalne<TFProgramMycia>([&](TFProgramMycia *o) {
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTableView *siatka = o->StringGridSetup;
            QVERIFY(dojdzKlawiszami(o, siatka));
            klawisz(o, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
            QWidget *przed = o->focusWidget();
            QVERIFY(przed && !wSiatce(przed));
            QCOMPARE(przed, o->mycie() ? static_cast<QWidget *>(o->but_anuluj) : o->ed_nazwaProgramu);
            klawisz(o, Qt::Key_Tab);
            QCOMPARE(o->focusWidget(), siatka);
            klawisz(o, Qt::Key_Tab, Qt::ControlModifier);
            QWidget *po = o->focusWidget();
            QVERIFY(po && !wSiatce(po));
            QCOMPARE(po, o->but_anuluj); // OK is disabled until an edit
            klawisz(o, Qt::Key_Escape);
            QTRY_VERIFY(!o->isVisible());
            sprawdzone = true;
        });
        QVERIFY(!edytujProgram(program->r, nr, 1045, programy->r));
        QVERIFY(sprawdzone);
    }
};

QTEST_MAIN(TestKlawiaturaRekordow)
#include "test_klawiatura_rekordow.moc"
