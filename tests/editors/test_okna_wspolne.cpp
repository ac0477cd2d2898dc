// The compare result window and the "Kopiuj z ..." choice.
#include "okno_modalne.h"
#include "test_qt.h"
#include "wejscie_okna.h"

#include "lista.h"
#include "porownaj.h"
#include "siatka_kb.h"
#include "wybierz_pozycje.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Gathers the horizontal header title of every column, left to right; a model with no columns
// gives an empty list.
QStringList tytuly(const QStandardItemModel *m)
{
    QStringList t;
    for (int k = 0; k < m->columnCount(); ++k)
        t << m->headerData(k, Qt::Horizontal).toString();
    return t;
}

} // namespace

// Each slot drives a shared window through gdyOknoModalne: the callback is registered first and
// runs once the window is up, while the call that shows it blocks until the callback closes it.
class TestOknaWspolne : public TestQt {
    Q_OBJECT

private slots:
    void porownanie()
    {
        TFormPorownaj &o = formaPorownaj();
        // The titles before any showing: the third one here differs from what the shown window has
        // at 609.
        QCOMPARE(tytuly(o.memproj), (QStringList{"Id/Nr", "Nazwa pozycji", "W programie", "W sterowniku"}));
        o.inicjuj(QStringLiteral("Pierwsze"));
        o.dopisz(QStringLiteral("F02"), QStringLiteral("Prędkość"), QStringLiteral("19200"), QStringLiteral("115200"));
        // Over-long values, to check the cuts: id 25 characters to 20, and the others to 100, so
        // 120 and 101 are cut while exactly 100 is kept.
        o.dopisz(QString(25, 'i'), QString(120, 'n'), QString(101, 'p'), QString(100, 's'));
        QCOMPARE(o.memproj->rowCount(), 2);
        const QStandardItemModel *m = o.memproj;
        QCOMPARE(m->index(0, 3).data().toString(), QString("115200"));
        QCOMPARE(m->index(1, 0).data().toString().size(), 20);
        QCOMPARE(m->index(1, 1).data().toString().size(), 100);
        QCOMPARE(m->index(1, 2).data().toString().size(), 100);
        QCOMPARE(m->index(1, 3).data().toString().size(), 100);

        // inicjuj twice: an empty table with the second title.
        o.inicjuj(QStringLiteral("Pierwsze"));
        o.dopisz(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        o.inicjuj(QStringLiteral("Porównanie SETUP"));
        QCOMPARE(o.memproj->rowCount(), 0);
        QCOMPARE(o.windowTitle(), QString("Porównanie SETUP"));

        o.dopisz(QStringLiteral("P01"), QStringLiteral("Nazwa"), QStringLiteral("Szynka"), QStringLiteral("Boczek"));
        QStringList widziane;
        QString tytul;
        bool tylkoDoOdczytu = false;
        // Registered before pokazOkno, which only returns after this callback clicks "Zamknij";
        // the values are checked after that, outside the window.
        gdyOknoModalne([&](QWidget *w) {
            auto *p = qobject_cast<TFormPorownaj *>(w);
            QVERIFY(p);
            widziane = tytuly(p->memproj);
            tytul = p->windowTitle();
            tylkoDoOdczytu = p->DBGrid1->editTriggers() == QAbstractItemView::NoEditTriggers;
            QCOMPARE(p->but_zamknij->text(), QString("Zamknij"));
            p->but_zamknij->click();
        });
        // 1049 is the language id passed in; the test checks that jezykId holds it afterwards.
        o.pokazOkno(1049);
        QCOMPARE(widziane, (QStringList{"Id/Nr", "Nazwa pozycji", "W programie na PC", "W sterowniku"}));
        QCOMPARE(tytul, QString("Porównanie SETUP"));
        QVERIFY(tylkoDoOdczytu);
        QCOMPARE(o.jezykId, 1049);
        QVERIFY(!o.isVisible());
        // The result stays until the next inicjuj.
        QCOMPARE(o.memproj->rowCount(), 1);
    }

    // The two read-only lists, "Gdzie użyty" and a compare's result, open
    // on their grid at its first row each time they are shown, also after
    // the last showing ended on "Zamknij" from the keyboard: Down moves
    // the row, Esc closes.
    void listaNaSiatce_data()
    {
        QTest::addColumn<bool>("porownanie");
        QTest::newRow("where used") << false;
        QTest::newRow("compare") << true;
    }
    void listaNaSiatce()
    {
        QFETCH(bool, porownanie);
        // Each list is shown twice: first it is left by "Zamknij" reached from the keyboard, then
        // by Esc, so the second showing proves the grid still gets the focus and row 0 after a
        // keyboard close.
        for (const bool zamknij : {true, false}) {
            bool sprawdzone = false;
            // Set up before the showing at 655 or 663, which blocks until the callback has closed
            // the window.
            gdyOknoModalne([&](QWidget *w) {
                QVERIFY(QTest::qWaitForWindowActive(w));
                QAbstractItemView *siatka = porownanie ? formaPorownaj().DBGrid1 : formaLista().JvDBGrid1;
                QCOMPARE(w->focusWidget(), siatka);
                QCOMPARE(siatka->currentIndex().row(), 0);
                // Down must move from row 0 to row 1, which needs the three rows added below.
                klawisz(w, Qt::Key_Down);
                QCOMPARE(siatka->currentIndex().row(), 1);
                if (zamknij) {
                    // dojdzKlawiszami moves the focus to the button by keys, and Return presses
                    // it.
                    QVERIFY(dojdzKlawiszami(w, porownanie ? formaPorownaj().but_zamknij : formaLista().but_close));
                    klawisz(w, Qt::Key_Return);
                } else {
                    klawisz(w, Qt::Key_Escape);
                }
                QTRY_VERIFY(!w->isVisible());
                sprawdzone = true;
            });
            if (porownanie) {
                TFormPorownaj &o = formaPorownaj();
                o.inicjuj(QStringLiteral("Porównanie SETUP"));
                for (const char *id : {"F01", "F02", "F03"})
                    o.dopisz(QString::fromLatin1(id), QStringLiteral("Nazwa"), QStringLiteral("1"),
                             QStringLiteral("2"));
                o.pokazOkno(1045);
            } else {
                TFormLista &l = formaLista();
                // Emptied first, so exactly the three rows below are shown, whatever earlier runs
                // left.
                TFormLista::memoCls(l.JvMemoryData1);
                for (const char *id : {"DI1.1", "DI1.2", "DI1.3"})
                    TFormLista::memoAdd(l.JvMemoryData1, QString::fromLatin1(id), QStringLiteral("Drzwi"),
                                        QStringLiteral("[DEF 1]"));
                l.JvDBGrid1->setCurrentIndex(l.JvMemoryData1->index(0, 0));
                l.Pokaz(QStringLiteral("Gdzie użyty"), 1045);
            }
            QVERIFY(sprawdzone);
        }
    }

    // Cancelling must leave the caller's position at 7 and return false; the dialog opens with
    // nothing chosen (-1) and OK disabled until a choice is made.
    void wyborAnulowany()
    {
        int pozycja = 7;
        bool okNaStarcie = true, okPoWyborze = false;
        int wybranaNaStarcie = 0;
        QString tytul, etykieta;
        gdyOknoModalne([&](QWidget *w) {
            auto *d = qobject_cast<TFormWybierzPozycjeDlg *>(w);
            QVERIFY(d);
            tytul = d->windowTitle();
            etykieta = d->Label1->text();
            okNaStarcie = d->but_ok->isEnabled();
            wybranaNaStarcie = d->ComboBox1->currentIndex();
            d->ComboBox1->setCurrentIndex(1);
            okPoWyborze = d->but_ok->isEnabled();
            d->but_anuluj->click();
        });
        // Three entries, so index 1 set in the callback is a valid choice that enables OK.
        QVERIFY(!formaWybierzPozycje().PokazOkno({"DO1.1 - A", "DO1.2 - B", "DO1.3 - C"}, pozycja, 1045));
        QCOMPARE(pozycja, 7);
        QVERIFY(!okNaStarcie);
        QCOMPARE(wybranaNaStarcie, -1);
        QVERIFY(okPoWyborze);
        QCOMPARE(tytul, QString("Wybierz pozycję"));
        QCOMPARE(etykieta, QString("Kopiuj z ..."));
    }

    // Return accepts only after a choice; the chosen index, 2 here (the third entry, "P03"), is
    // written to the caller's position.
    void wyborPrzyjety()
    {
        int pozycja = 0;
        int ileNaLiscie = 0;
        gdyOknoModalne([&](QWidget *w) {
            auto *d = qobject_cast<TFormWybierzPozycjeDlg *>(w);
            ileNaLiscie = d->ComboBox1->count();
            // Enter does nothing while nothing is chosen.
            QTest::keyClick(d, Qt::Key_Return);
            QVERIFY(d->isVisible());
            d->ComboBox1->setCurrentIndex(2);
            QTest::keyClick(d, Qt::Key_Return);
        });
        QVERIFY(formaWybierzPozycje().PokazOkno({"P01", "P02", "P03", "P04"}, pozycja, 1045));
        QCOMPARE(pozycja, 2);
        QCOMPARE(ileNaLiscie, 4);

        // The next call starts afresh.
        bool okNaStarcie = true;
        gdyOknoModalne([&](QWidget *w) {
            auto *d = qobject_cast<TFormWybierzPozycjeDlg *>(w);
            okNaStarcie = d->but_ok->isEnabled();
            ileNaLiscie = d->ComboBox1->count();
            d->reject();
        });
        QVERIFY(!formaWybierzPozycje().PokazOkno({"X"}, pozycja, 1045));
        QVERIFY(!okNaStarcie);
        QCOMPARE(ileNaLiscie, 1);
        QCOMPARE(pozycja, 2);
    }
};

// QTEST_MAIN supplies main, creating the application and running every private slot in order.
QTEST_MAIN(TestOknaWspolne)
#include "test_okna_wspolne.moc"
