// The program editor offscreen against the simulator: the grid's columns
// and texts, the in-cell editors with their ranges, messages and tenths
// rule, step references without a step, the washing program, compare with
// the controller, "Kopiuj ustawienia", clear, files, read, send, print and
// the entry function.
#include "sym_edytora.h"
#include "test_qt.h"
#include "wejscie_okna.h"

#include "edycja_liczb.h"
#include "porownaj.h"
#include "program.h"
#include "programy_transfer.h"
#include "projekt_biezacy.h"
#include "raport.h"
#include "tabela_pamieci.h"
#include "tekst_pdf.h"
#include "wybierz_pozycje.h"
#include "wydruk_pdf.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <cstring>

using R = RodzajKomunikatu;

namespace {

// Expected prefix of every range message; each test appends the column's maximum to it, e.g.
// zakres + "59" for minutes, so the spaces around it are part of the compared text.
const QString zakres = QStringLiteral(" Nieprawidłowy zakres parametru ! ");

// Raw image of the whole record, so a comparison fails on a change to any byte, including rows and
// fields the grid never shows.
QByteArray bajty(const TProgram &p) { return QByteArray(reinterpret_cast<const char *>(&p), sizeof p); }

// Grid columns.
enum { kKrok = 0, kNazwaKroku, kGodzin, kMinut, kTempKomory, kTempBatonu, kWilgotnosc, kDelta, kD1, kD8 = 15 };

// A program of known values: row r (1..50) step r % 33, chamber 10 r,
// core 5 r, humidity r, delta r tenths, r % 24 h, r % 60 min, additions
// D(i+1) = 10 r + i tenths.
void znany(TProgram &p, const QString &nazwa, int nr)
{
    // Zeroing first fixes every byte that the loop does not set, such as the rows past the grid
    // and the tail of the name, so byte comparisons between runs stay repeatable.
    std::memset(&p, 0, sizeof p);
    tekstNaNazwe50(nazwa, p.nazwa);
    for (int r = 1; r <= ileWierszyProgramu; ++r) {
        // Each row is built in a zeroed local and stored whole. The same copy-out, change,
        // copy-back pattern is used wherever this file edits a row.
        TCyklProgramu w{};
        // Row 25 gives step 25, chamber 250, core 125, humidity 25, delta 25 (shown 2,5), 1 h, 25
        // min, D1 250 (25,0) to D8 257 (25,7). Row 33 gives step 0, which the grid shows as OFF.
        w.v[wcKrok] = r % 33;
        w.v[wcTempKomory] = 10 * r;
        w.v[wcTempBatonu] = 5 * r;
        w.v[wcWilgotnosc] = r;
        w.v[wcDelta] = r;
        w.v[wcGodzin] = r % 24;
        w.v[wcMinut] = r % 60;
        for (int i = 0; i < 8; ++i)
            w.v[wcDodatek1 + i] = 10 * r + i;
        p.cykle[r - 1] = w;
    }
    // This number is only the record's own; okno overwrites it with the number the window is
    // opened under.
    p.nr_prog = nr;
}

// Display text of a model cell, i.e. the formatted form such as "2,5" for a stored 25. Tests check
// it next to the stored value from wartosc.
QString komorka(const TFProgramMycia &o, int wiersz, int kolumna)
{
    return o.tabela->index(wiersz, kolumna).data().toString();
}

int32_t wartosc(const TFProgramMycia &o, int wiersz, int i)
{
    // The value comes from the window's record, not from the grid text, so a test can tell a
    // refused entry (stored 0) from what is displayed.
    const TCyklProgramu w = o.rekord.cykle[wiersz];
    return w.v[i];
}

// Watches for the compare window while a test runs: it is closed and
// counted.
struct StrazPorownania {
    // Polled every 20 ms from the event loop. That loop keeps running inside any modal exec, so
    // the watch also sees a compare window opened modally.
    QTimer t;
    int pokazan = 0;
    StrazPorownania()
    {
        QObject::connect(&t, &QTimer::timeout, [this] {
            if (formaPorownaj().isVisible()) {
                ++pokazan;
                // Rejecting it lets a modal run return instead of blocking the test; pokazan
                // counts each showing, and porownanieRowne expects 0.
                formaPorownaj().reject();
            }
        });
        t.start(20);
    }
};

} // namespace

// Each test gets a fresh simulator and project from przedTestem. Windows are created with okno,
// driven directly, and destroyed when their unique_ptr goes out of scope.
class TestProgram : public TestQt {
    Q_OBJECT

    std::unique_ptr<SymulatorEdytora> s;
    std::unique_ptr<TProjektVXTNew> projekt; // the PC's project: step and input names, the programs

    // An editor as edytujProgram opens it, shown without a modal run.
    std::unique_ptr<TFProgramMycia> okno(const TProgram &p, int nr)
    {
        // Prepared in the same steps the entry function uses, but shown with show() rather than
        // run modally, so a test can click and type without a modal handler.
        auto o = std::make_unique<TFProgramMycia>();
        o->ustawJezyk(1045);
        o->ustawProgram(nr, projekt->programy);
        kopiujRekord(o->rekord, p);
        // The window's number wins over the one inside p. For example, znany gives 2 in oknoP03
        // and okno sets 2; in wejscie, 77 becomes 4.
        o->rekord.nr_prog = nr;
        // Fills the grid from the record. It must follow the copy and the number, or the grid
        // would show the previous contents.
        o->WypiszDane();
        o->wynik = false;
        // Disabled so tests can prove that only a change (an edit, copy, clear, open or read)
        // enables OK again.
        o->but_ok->setEnabled(false);
        o->show();
        return o;
    }
    std::unique_ptr<TFProgramMycia> oknoP03()
    {
        TProgram p;
        // The record is stored under number 2; the label shows it as "P03", one higher.
        znany(p, QStringLiteral("Parzenie"), 2);
        return okno(p, 2);
    }

    // Types into cell (wiersz, kolumna)'s editor and leaves it with `klawisz`.
    static void wpisz(TFProgramMycia &o, int wiersz, int kolumna, const QString &tekst, int klawisz = Qt::Key_Return)
    {
        const QModelIndex i = o.tabela->index(wiersz, kolumna);
        o.StringGridSetup->setCurrentIndex(i);
        o.StringGridSetup->edit(i);
        // The cell's editor is found as the index widget; for numeric columns it is a QLineEdit.
        auto *e = qobject_cast<QLineEdit *>(o.StringGridSetup->indexWidget(i));
        QVERIFY(e);
        e->setText(tekst);
        // The key arrives as an int so a test can pass Escape as well as the default Return;
        // escZapisuje relies on Escape also committing.
        QTest::keyClick(e, Qt::Key(klawisz));
        // Enter commits once the editor has seen the key.
        QTRY_VERIFY(!o.StringGridSetup->indexWidget(i));
    }

protected:
    void przedTestem() override
    {
        // A simulator that fails to start aborts the test here, before any project is built.
        s = std::make_unique<SymulatorEdytora>();
        QVERIFY(s->gotowy);
        projekt = std::make_unique<TProjektVXTNew>();
        TProjektDodatkiMycie m{};
        // An example project is filled in first; the step and input names below then overwrite it,
        // so grid texts are predictable.
        BlokiSym::przykladowy(*projekt, m, 31);
        // Steps 1..32 are named; reference 0 has no name and is shown as OFF.
        for (int k = 1; k <= 32; ++k) {
            tekstNaNazwe50(QStringLiteral("krok %1").arg(k), projekt->kroki[k].nazwa);
            tekstNaNazwe50(QStringLiteral("mycie %1").arg(k), projekt->krokiMycie[k].nazwa);
        }
        // Inputs 0 and 2 give the column titles "AI1.1 Komora" and "AI1.3 Baton".
        tekstNaNazwe50(QStringLiteral("Komora"), projekt->FWejsciaPomiarowe[0].nazwa);
        tekstNaNazwe50(QStringLiteral("Baton"), projekt->FWejsciaPomiarowe[2].nazwa);
        // The editor takes step and input names through this source. kroki clears it to see the
        // bare references.
        ustawZrodloProjektu([this] { return TProjektAplikacji{projekt.get(), nullptr}; });
        // Loads the same project into the simulated controller, so reads and compares find its
        // programs there.
        s->bloki.ustaw(*projekt, m);
    }
    // Only the simulator is dropped; the project stays until the next przedTestem replaces it, so
    // the source above never sees a null.
    void poTescie() override { s.reset(); }

private slots:
    // The printout carries this name; drukowanie looks for it.
    void initTestCase() { QApplication::setApplicationName("Setup kVOR 350"); }

    void okno()
    {
        auto o = oknoP03();
        QCOMPARE(o->windowTitle(), QString("Program"));
        QCOMPARE(o->L_program->text(), QString("Program"));
        QCOMPARE(o->LabelNr->text(), QString("P03"));
        QCOMPARE(o->ed_nazwaProgramu->text(), QString("Parzenie"));
        QVERIFY(o->ed_nazwaProgramu->isEnabled());
        QVERIFY(!o->but_kopiuj->isHidden());
        QCOMPARE(o->but_porownaj->toolTip(), QString("Porównaj"));
        QCOMPARE(o->but_kopiuj->toolTip(), QString("Kopiuj ustawienia"));
        QCOMPARE(o->sb_cls->toolTip(), QString("Czyść"));
        // 50 rows and 16 columns: step, its name, time, two temperatures, humidity, delta and
        // eight additions.
        QCOMPARE(o->tabela->rowCount(), 50);
        QCOMPARE(o->tabela->columnCount(), 16);
        const QStringList tytuly{"Krok",       "Nazwa kroku", "Godzin",   "Minut",    "AI1.1 Komora", "AI1.3 Baton",
                                 "Wilgotność", "Delta",       "Dodatek1", "Dodatek2", "Dodatek3",     "Dodatek4",
                                 "Dodatek5",   "Dodatek6",    "Dodatek7", "Dodatek8"};
        for (int k = 0; k < 16; ++k)
            QCOMPARE(o->tabela->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString(), tytuly[k]);
        QCOMPARE(o->StringGridSetup->columnWidth(kKrok), 60);
        QCOMPARE(o->StringGridSetup->columnWidth(kTempKomory), 110);
        QCOMPARE(o->StringGridSetup->columnWidth(kD8), 75);
        // Row 25: step 25, 250, 125, 25, 2.5, 1 h, 25 min, D1 25.0 .. D8 25.7.
        const QStringList wiersz{"25", "ST25: krok 25", "1", "25", "250", "125", "25", "2,5", "25,0", "25,1"};
        // The first ten columns are compared as a list; D8 is checked separately below.
        for (int k = 0; k < wiersz.size(); ++k)
            QCOMPARE(komorka(*o, 24, k), wiersz[k]);
        QCOMPARE(komorka(*o, 24, kD8), QString("25,7"));
        // Row 33 (index 32) holds step 33 % 33 = 0, so its name is OFF.
        QCOMPARE(komorka(*o, 32, kNazwaKroku), QString("OFF"));
        // The step number column is read-only; every other column, step name included, accepts
        // edits.
        QVERIFY(!o->tabela->flags(o->tabela->index(0, kKrok)).testFlag(Qt::ItemIsEditable));
        for (int k = kNazwaKroku; k <= kD8; ++k)
            QVERIFY(o->tabela->flags(o->tabela->index(0, k)).testFlag(Qt::ItemIsEditable));
        QVERIFY(!o->but_ok->isEnabled());
    }

    // The washing program: its own caption and label, a name box that
    // cannot be edited and names the program "Mycie", no copy, the washing
    // steps, its own file extension; it always goes as number 100.
    void mycie()
    {
        TProgram p;
        znany(p, QStringLiteral("dowolna"), 7);
        const QByteArray przed = bajty(p);
        // The handler runs once the modal editor opens, inside edytujProgram, and ends the run
        // with Cancel.
        gdyOknoModalne<TFProgramMycia>([&](TFProgramMycia *o) {
            QCOMPARE(o->windowTitle(), QString("Program mycia"));
            QCOMPARE(o->LabelNr->text(), QString("Mycie"));
            QVERIFY(!o->ed_nazwaProgramu->isEnabled());
            QCOMPARE(o->ed_nazwaProgramu->text(), QString("Mycie"));
            QCOMPARE(nazwa50NaTekst(o->rekord.nazwa), QString("Mycie"));
            // Forced to 100 even though p was built with 7.
            QCOMPARE(o->rekord.nr_prog, 100);
            QVERIFY(o->but_kopiuj->isHidden());
            const QStringList kroki = o->tabela->index(0, kNazwaKroku).data(TTabelaPamieci::RolaListy).toStringList();
            // OFF plus the washing steps SW1..SW16; row 3 (index 2) holds step 3, shown as "SW3:
            // mycie 3".
            QCOMPARE(kroki.size(), 17);
            QCOMPARE(kroki.first(), QString("OFF"));
            QCOMPARE(kroki.last(), QString("SW16: mycie 16"));
            QCOMPARE(komorka(*o, 2, kNazwaKroku), QString("SW3: mycie 3"));
            QVERIFY(!o->but_ok->isEnabled());
            WyborPlikuSkrypt wybor;
            // One scripted answer for the save dialog; the test checks only the filter it offers.
            wybor.odpowiedzi = {QString()};
            o->but_zapisz->click();
            QCOMPARE(wybor.filtry, QStringList{"Kvor350|*.k3pogm"});
            o->but_anuluj->click();
        });
        // Cancel makes the entry function return false and leave p byte for byte as it was.
        QVERIFY(!edytujProgram(p, nrProgramuMycia, 1045, projekt->programy));
        QCOMPARE(bajty(p), przed);
    }

    // Typed values: outside the column's range (also beyond 32 or 64 bits)
    // or no number (a fraction or an exponent in a whole number's column),
    // the message with the column's maximum and 0 stored;
    // tenths x 10 rounded halves to even; an empty cell is 0.
    void zakresy_data()
    {
        QTest::addColumn<int>("kolumna");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("zapisane");
        QTest::addColumn<QString>("maksimum"); // of the message; empty: none
        QTest::addColumn<QString>("pokazane");
        // Whole-number columns refuse over their maximum, e.g. 95 minutes against 59. The refusal
        // stores 0 and the message names the maximum.
        QTest::newRow("minutes 95") << int(kMinut) << "95" << 0 << "59"
                                    << "0";
        QTest::newRow("minutes 59") << int(kMinut) << "59" << 59 << ""
                                    << "59";
        QTest::newRow("hours 100") << int(kGodzin) << "100" << 0 << "99"
                                   << "0";
        // The chamber accepts -99 but refuses -100. The message still names only the upper limit,
        // 900.
        QTest::newRow("chamber -99") << int(kTempKomory) << "-99" << -99 << ""
                                     << "-99";
        QTest::newRow("chamber -100") << int(kTempKomory) << "-100" << 0 << "900"
                                      << "0";
        QTest::newRow("core 901") << int(kTempBatonu) << "901" << 0 << "900"
                                  << "0";
        QTest::newRow("humidity 100") << int(kWilgotnosc) << "100" << 0 << "99"
                                      << "0";
        // Delta is kept in tenths: "90,0" stores 900. "90,1" would store 901, which is over 900,
        // so it is refused.
        QTest::newRow("delta 90,0") << int(kDelta) << "90,0" << 900 << ""
                                    << "90,0";
        QTest::newRow("delta 90,1") << int(kDelta) << "90,1" << 0 << "90"
                                    << "0,0";
        QTest::newRow("addition 250,0") << int(kD1) << "250,0" << 0 << "200"
                                        << "0,0";
        QTest::newRow("addition 12,3") << int(kD1 + 1) << "12,3" << 123 << ""
                                       << "12,3";
        // 12,25 x 10 = 122,5 rounds to even 122; 12,35 x 10 = 123,5 rounds to even 124.
        QTest::newRow("addition 12,25: half to even") << int(kD8) << "12,25" << 122 << ""
                                                      << "12,2";
        QTest::newRow("addition 12,35: half to even") << int(kD8) << "12,35" << 124 << ""
                                                      << "12,4";
        QTest::newRow("addition -99,9") << int(kD1) << "-99,9" << -999 << ""
                                        << "-99,9";
        QTest::newRow("addition -100") << int(kD1) << "-100" << 0 << "200"
                                       << "0,0";
        // 99999999999 does not fit 32 bits and the 20-digit value does not fit 64 bits; both are
        // refused rather than wrapped.
        QTest::newRow("minutes 99999999999") << int(kMinut) << "99999999999" << 0 << "59"
                                             << "0";
        QTest::newRow("chamber 20 digits") << int(kTempKomory) << "-99999999999999999999" << 0 << "900"
                                           << "0";
        QTest::newRow("hours 1-2") << int(kGodzin) << "1-2" << 0 << "99"
                                   << "0";
        // An empty cell stores 0 with no message.
        QTest::newRow("hours empty") << int(kGodzin) << "" << 0 << ""
                                     << "0";
        QTest::newRow("delta 19 digits") << int(kDelta) << "9999999999999999999" << 0 << "90"
                                         << "0,0";
        QTest::newRow("addition 26 digits") << int(kD1) << "-99999999999999999999999999" << 0 << "200"
                                            << "0,0";
        QTest::newRow("addition 1,2,3") << int(kD8) << "1,2,3" << 0 << "200"
                                        << "0,0";
        // A pasted text that is no whole number, in either separator.
        for (const char *t : {"2.5", "2,5", "-0.5", "59.9", "1.5e1", "1,5e1", "1e1", "5E0"})
            QTest::addRow("minutes %s", t) << int(kMinut) << t << 0 << "59"
                                           << "0";
    }
    void zakresy()
    {
        QFETCH(int, kolumna);
        QFETCH(QString, tekst);
        QFETCH(QString, maksimum);
        auto o = oknoP03();
        // The expected message is registered before typing because it is shown while the editor
        // commits.
        if (!maksimum.isEmpty())
            s->komunikaty.oczekuj(R::Komunikat, zakres + maksimum);
        wpisz(*o, 9, kolumna, tekst);
        // Every expected message has been used up by now.
        QVERIFY(s->komunikaty.pusty());
        if (!maksimum.isEmpty())
            QCOMPARE(s->komunikaty.pokazane.at(0).tekst, zakres + maksimum);
        // Maps grid columns to record fields. Column 0 is never edited, hence -1; additions map by
        // offset, so column kD1 + 1 becomes wcDodatek1 + 1.
        static const int indeks[] = {-1, wcKrok, wcGodzin, wcMinut, wcTempKomory, wcTempBatonu, wcWilgotnosc, wcDelta};
        const int i = kolumna >= kD1 ? wcDodatek1 + kolumna - kD1 : indeks[kolumna];
        QTEST(int(wartosc(*o, 9, i)), "zapisane");
        QTEST(komorka(*o, 9, kolumna), "pokazane");
        // OK is enabled after any commit, including one that was refused.
        QVERIFY(o->but_ok->isEnabled());
    }

    // A cell still being edited when an action takes the window's values
    // goes in first, as on leaving the cell: a value its field refuses
    // shows the message and becomes 0 there, and the action ends, so that
    // the technician sees the 0 before anything is sent, saved or stored.
    void otwartaKomorka_data()
    {
        QTest::addColumn<int>("akcja"); // 0 send, 1 save, 2 OK
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("odmowa");
        const char *akcje[] = {"send", "save", "OK"};
        for (int a = 0; a < 3; ++a) {
            QTest::addRow("%s, delta 95,0", akcje[a]) << a << "95,0" << true;
            QTest::addRow("%s, delta 50,0", akcje[a]) << a << "50,0" << false;
        }
    }
    void otwartaKomorka()
    {
        QFETCH(int, akcja);
        QFETCH(QString, tekst);
        QFETCH(bool, odmowa);
        QTemporaryDir katalog;
        WyborPlikuSkrypt wybor;
        const QString plik = katalog.filePath(QStringLiteral("p.k3pog"));
        wybor.odpowiedzi = {plik};
        auto o = oknoP03();
        // The editor must hold focus, as after real typing, so the window is made active before
        // the editor is opened.
        o->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(o.get()));
        // Enabled by hand so the OK row has an effect to observe when the value is accepted.
        o->but_ok->setEnabled(true);
        const QModelIndex i = o->tabela->index(9, kDelta);
        o->StringGridSetup->setCurrentIndex(i);
        o->StringGridSetup->edit(i);
        auto *e = qobject_cast<QLineEdit *>(o->StringGridSetup->indexWidget(i));
        QVERIFY(e);
        e->setFocus();
        e->setText(tekst);
        if (odmowa)
            s->komunikaty.oczekuj(R::Komunikat, zakres + "90");
        QAbstractButton *b = akcja == 0   ? static_cast<QAbstractButton *>(o->but_wyslij)
                             : akcja == 1 ? static_cast<QAbstractButton *>(o->but_zapisz)
                                          : o->but_ok;
        klik(b);
        QVERIFY(s->komunikaty.pusty());
        QVERIFY(!o->StringGridSetup->indexWidget(i));
        // 95,0 is over delta's maximum of 90 and becomes 0; 50,0 stores 500.
        QCOMPARE(int(wartosc(*o, 9, wcDelta)), odmowa ? 0 : 500);
        QCOMPARE(komorka(*o, 9, kDelta), odmowa ? QStringLiteral("0,0") : QStringLiteral("50,0"));
        // Frames of this kind reach the simulator only when a send went ahead.
        QCOMPARE(s->ramki('I', 0x0F) > 0, akcja == 0 && !odmowa);
        QCOMPARE(QFile::exists(plik), akcja == 1 && !odmowa);
        // Only an accepted OK closes the window; a refusal keeps it open so the 0 is seen.
        QCOMPARE(o->isVisible(), akcja != 2 || odmowa);
    }

    // Esc leaves a cell editor storing what was typed, as Enter does.
    void escZapisuje()
    {
        auto o = oknoP03();
        wpisz(*o, 0, kGodzin, "7", Qt::Key_Escape);
        // Escape committed the 7, and the window stayed open.
        QCOMPARE(wartosc(*o, 0, wcGodzin), 7);
        QVERIFY(o->isVisible());
        s->komunikaty.oczekuj(R::Komunikat, zakres + "59");
        wpisz(*o, 0, kMinut, "60", Qt::Key_Escape);
        // 60 is over the 59 limit, so it is refused with a message and stored as 0.
        QCOMPARE(wartosc(*o, 0, wcMinut), 0);
    }

    // Step references: a negative one is shown and kept as OFF; one that
    // names no step shows its bare number, opens the list with nothing
    // chosen and keeps its value when nothing is chosen; a choice stores
    // the item's index.
    void kroki()
    {
        TProgram p;
        znany(p, QStringLiteral("kroki"), 4);
        TCyklProgramu w = p.cykle[0];
        w.v[wcKrok] = -1;
        p.cykle[0] = w;
        w = p.cykle[1];
        w.v[wcKrok] = 40;
        p.cykle[1] = w;
        auto o = okno(p, 4);
        QCOMPARE(komorka(*o, 0, kNazwaKroku), QString("OFF"));
        // A negative reference is already stored as 0 right after opening, before any edit.
        QCOMPARE(wartosc(*o, 0, wcKrok), 0);
        // Reference 40 is beyond the 32 named steps, so only its bare number is shown.
        QCOMPARE(komorka(*o, 1, kNazwaKroku), QString("ST40: "));

        const QModelIndex i = o->tabela->index(1, kNazwaKroku);
        o->StringGridSetup->setCurrentIndex(i);
        // Return on a selected cell opens its editor, here a combo box.
        QTest::keyClick(o->StringGridSetup, Qt::Key_Return);
        auto *c = qobject_cast<QComboBox *>(o->StringGridSetup->indexWidget(i));
        QVERIFY(c);
        // OFF plus steps 1..32; no item matches 40, so nothing is selected.
        QCOMPARE(c->count(), 33);
        QCOMPARE(c->itemText(32), QString("ST32: krok 32"));
        QCOMPARE(c->currentIndex(), -1);
        // Closing with no choice keeps the stored 40.
        QTest::keyClick(c, Qt::Key_Return);
        QTRY_VERIFY(!o->StringGridSetup->indexWidget(i));
        QCOMPARE(wartosc(*o, 1, wcKrok), 40);

        o->StringGridSetup->edit(i);
        c = qobject_cast<QComboBox *>(o->StringGridSetup->indexWidget(i));
        QVERIFY(c);
        c->setCurrentIndex(3);
        QTest::keyClick(c, Qt::Key_Return);
        QTRY_VERIFY(!o->StringGridSetup->indexWidget(i));
        // Choosing the item at index 3 stores 3.
        QCOMPARE(wartosc(*o, 1, wcKrok), 3);
        QCOMPARE(komorka(*o, 1, kNazwaKroku), QString("ST3: krok 3"));
        // No project to name the steps: the bare references.
        ustawZrodloProjektu({});
        QCOMPARE(tekstKroku(3, false), QString("ST3: "));
        QCOMPARE(tekstKroku(3, true), QString("SW3: "));
        QCOMPARE(tytulTemperatury(1), QString("AI1.1 "));
    }

    // Rows 51..100 are reserved: OK keeps them byte for byte, a negative
    // value in their field 0 too; a negative step reference in rows 1..50
    // is OFF.
    void wierszeZastrzezone()
    {
        // Kept on the heap, as elsewhere for this record type.
        auto p = std::make_unique<TKopiaRobocza<TProgram>>();
        znany(p->r, QStringLiteral("zastrzezone"), 4);
        for (int r = ileWierszyProgramu; r < 100; ++r) {
            TCyklProgramu w{};
            for (int i = 0; i < 42; ++i)
                w.v[i] = (r + 1) * 100 + i;
            // The step field is set negative (-r) in reserved rows, unlike the OFF rule for rows
            // 1..50.
            w.v[wcKrok] = -r;
            p->r.cykle[r] = w;
        }
        TCyklProgramu w = p->r.cykle[ileWierszyProgramu - 1];
        // The last grid row (row 50) gets a negative reference, which OK must turn into 0.
        w.v[wcKrok] = -1;
        p->r.cykle[ileWierszyProgramu - 1] = w;
        // The byte range after the first ileWierszyProgramu rows, up to row 100.
        const QByteArray zastrzezone =
            bajty(p->r).mid(offsetof(TProgram, cykle) + ileWierszyProgramu * sizeof(TCyklProgramu),
                            (100 - ileWierszyProgramu) * sizeof(TCyklProgramu));
        auto o = okno(p->r, 4);
        // Marks the window as changed so OK stores the record.
        o->modyfikacja();
        o->but_ok->click();
        QCOMPARE(wartosc(*o, ileWierszyProgramu - 1, wcKrok), 0);
        QCOMPARE(bajty(o->rekord).mid(offsetof(TProgram, cykle) + ileWierszyProgramu * sizeof(TCyklProgramu),
                                      (100 - ileWierszyProgramu) * sizeof(TCyklProgramu)),
                 zastrzezone);
    }

    // The washing program's name is data that goes to the controller:
    // "Mycie" in every language; the label above it follows the language.
    void mycieWJezykach_data()
    {
        QTest::addColumn<QString>("modul");
        QTest::addColumn<QString>("etykieta");
        QTest::newRow("English") << "kvor-setupENG"
                                 << "Washing";
        QTest::newRow("Russian") << "kvor-setupRUS"
                                 << "Мойка";
    }
    void mycieWJezykach()
    {
        QFETCH(QString, modul);
        QTranslator tlumacz;
        // The translation module is loaded from the build's binary directory; failure to load
        // stops the test.
        QVERIFY(tlumacz.load(QStringLiteral(KVOR_BIN "/") + modul));
        QCoreApplication::installTranslator(&tlumacz);
        auto p = std::make_unique<TKopiaRobocza<TProgram>>();
        znany(p->r, QStringLiteral("dowolna"), 7);
        auto o = okno(p->r, nrProgramuMycia);
        QTEST(o->LabelNr->text(), "etykieta");
        QCOMPARE(o->ed_nazwaProgramu->text(), QString("Mycie"));
        o->modyfikacja();
        o->but_ok->click();
        // Removed before the comparison; the translator object dies at the end of the test.
        QCoreApplication::removeTranslator(&tlumacz);
        QCOMPARE(bajty(o->rekord).left(100),
                 QByteArray(reinterpret_cast<const char *>(u"Mycie"), 10) + QByteArray(90, '\0'));
    }

    // The differences with the controller's program, PC's value first,
    // in row order; a washing program compares no name and no number.
    void porownanie_data()
    {
        QTest::addColumn<bool>("lan");
        QTest::newRow("RS-485") << false;
        QTest::newRow("TCP/IP") << true;
    }
    void porownanie()
    {
        QFETCH(bool, lan);
        if (lan)
            QVERIFY(s->przezLan());
        TProgram sterownik;
        znany(sterownik, QStringLiteral("Wędzenie"), 2);
        auto p = s->bloki.projekt();
        // The controller's program is changed in the simulator's copy and loaded back, so the
        // compare reads it from the controller, not from the PC's project.
        p->programy[2] = sterownik;
        s->bloki.ustaw(*p, TProjektDodatkiMycie{});

        TProgram pc = sterownik;
        tekstNaNazwe50(QStringLiteral("Parzenie"), pc.nazwa);
        const auto zmien = [&pc](int wiersz, int i, int32_t v) {
            TCyklProgramu w = pc.cykle[wiersz - 1];
            w.v[i] = v;
            pc.cykle[wiersz - 1] = w;
        };
        // Each change gives one expected row. Row 2's chamber is 85 against 10 x 2 = 20, delta 30
        // against 5 is shown as 3,0 against 0,5, and row 9's D2 is 15 against 91, shown as 1,5
        // against 9,1.
        zmien(2, wcKrok, 0);
        zmien(2, wcTempKomory, 85);
        zmien(3, wcWilgotnosc, 55);
        zmien(4, wcTempBatonu, 72);
        zmien(5, wcDelta, 30);
        zmien(7, wcGodzin, 2);
        zmien(7, wcMinut, 45);
        zmien(9, wcDodatek1 + 1, 15);
        zmien(9, wcDodatek1 + 4, -20);
        auto o = okno(pc, 2);
        QStringList wiersze;
        // Rows are captured while the modal compare window is open, then it is closed.
        gdyOknoModalne<TFormPorownaj>([&](TFormPorownaj *f) {
            QCOMPARE(f->windowTitle(), QString("Wynik porównania ustawień PROGRAMU: P03"));
            QCOMPARE(f->memproj->headerData(2, Qt::Horizontal).toString(), QString("W programie na PC"));
            QCOMPARE(f->memproj->headerData(3, Qt::Horizontal).toString(), QString("W sterowniku"));
            for (int r = 0; r < f->memproj->rowCount(); ++r) {
                QStringList k;
                for (int c = 0; c < 4; ++c)
                    k << f->memproj->item(r, c)->text();
                wiersze << k.join(QLatin1Char('|'));
            }
            f->but_zamknij->click();
        });
        o->but_porownaj->click();
        QVERIFY(s->komunikaty.pokazane.empty());
        // Single-digit counters and values are padded to width two, e.g. " 3" and " 7", while 85
        // and 20 are not.
        const QStringList oczekiwane{
            " 1|Nazwa programu|Parzenie|Wędzenie",
            " 2|Krok 2|OFF|ST2: krok 2",
            " 3|Krok 2 AI1.1 Komora|85|20",
            " 4|Krok 3 Wilgotność|55| 3",
            " 5|Krok 4 AI1.3 Baton|72|20",
            " 6|Krok 5 Delta|3,0|0,5",
            " 7|Krok 7 Czas (Godziny)| 2| 7",
            " 8|Krok 7 Czas (Minuty)|45| 7",
            " 9|Krok 9 Dodatki|D2=1,5 D5=-2,0 |D2=9,1 D5=9,4 ",
        };
        QCOMPARE(wiersze, oczekiwane);
        // The read changed nothing in the window.
        QCOMPARE(bajty(o->rekord), bajty(pc));
        QVERIFY(!o->but_ok->isEnabled());
        // The read's progress bar is hidden again once the compare ends.
        QVERIFY(!pasekPostepu().isVisible());
    }

    // Equal programs: the information box, no compare window; also after
    // "Kopiuj ustawienia", which keeps the edited program's number.
    void porownanieRowne()
    {
        StrazPorownania straz;
        TProgram p;
        znany(p, QStringLiteral("Ten sam"), 6);
        auto sym = s->bloki.projekt();
        sym->programy[6] = p;
        s->bloki.ustaw(*sym, TProjektDodatkiMycie{});
        // The PC's program 2 is the same as the controller's program 6 except for its number. If
        // the copy took the number, the compare would find a difference.
        projekt->programy[2] = p;
        projekt->programy[2].nr_prog = 2;

        TProgram inny;
        znany(inny, QStringLiteral("Inny"), 6);
        // Row 4 hours differ, so before the copy the programs are not equal.
        inny.cykle[3].v[wcGodzin] = 9;
        auto o = okno(inny, 6);
        // The question is answered 1, which lets the choice dialog open; the item at index 2 is
        // then chosen.
        s->komunikaty.oczekuj(R::Pytanie, "Czy chcesz skopiować ustawnienia programu?", 1);
        gdyOknoModalne<TFormWybierzPozycjeDlg>([](TFormWybierzPozycjeDlg *d) {
            d->ComboBox1->setCurrentIndex(2);
            d->but_ok->click();
        });
        o->but_kopiuj->click();
        // The copy keeps the window's 6, so the record now equals the controller's program 6 byte
        // for byte.
        QCOMPARE(o->rekord.nr_prog, 6);
        QCOMPARE(o->ed_nazwaProgramu->text(), QString("Ten sam"));
        QVERIFY(o->but_ok->isEnabled());
        s->komunikaty.oczekuj(R::Informacja, "Ustawienie PROGRAMU sterownika zgodne z programem.");
        o->but_porownaj->click();
        QVERIFY(s->komunikaty.pusty());
        // The equal case shows only the information box; the watch never saw the compare window.
        QCOMPARE(straz.pokazan, 0);
    }

    // The washing program's compare leaves out its name and number.
    void porownanieMycia()
    {
        TProgram a, b;
        znany(a, QStringLiteral("Mycie"), 100);
        znany(b, QStringLiteral("inna"), 3);
        // With the washing flag, a different name and number give no differences at all.
        QVERIFY(porownajProgram(true, a, b).isEmpty());
        const QList<TRoznicaPola> r = porownajProgram(false, a, b);
        // Without it, two differences: the name first, then the number.
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[1].nazwa, QString("Numer programu"));
        QCOMPARE(r[1].program, QString("100"));
        QCOMPARE(r[1].sterownik, QString(" 3"));
        b = a;
        b.cykle[0].v[wcKrok] = 2;
        // Under the washing flag the step text uses the washing steps' names.
        QCOMPARE(porownajProgram(true, a, b).at(0).sterownik, QString("SW2: mycie 2"));
    }

    // "Kopiuj ustawienia": No, or no choice, changes nothing.
    void kopiowanieOdrzucone()
    {
        auto o = oknoP03();
        const QByteArray przed = bajty(o->rekord);
        // Answer 0 to the question ends the copy at once.
        s->komunikaty.oczekuj(R::Pytanie, "Czy chcesz skopiować ustawnienia programu?", 0);
        o->but_kopiuj->click();
        s->komunikaty.oczekuj(R::Pytanie, "Czy chcesz skopiować ustawnienia programu?", 1);
        // Answer 1, then Cancel in the choice dialog, also leaves the record as it was.
        gdyOknoModalne<TFormWybierzPozycjeDlg>([](TFormWybierzPozycjeDlg *d) { d->but_anuluj->click(); });
        o->but_kopiuj->click();
        QVERIFY(s->komunikaty.pusty());
        QCOMPARE(bajty(o->rekord), przed);
        QVERIFY(!o->but_ok->isEnabled());
    }

    // Clear asks first; Yes zeroes all but the program's number.
    void czyszczenie()
    {
        auto o = oknoP03();
        const QByteArray przed = bajty(o->rekord);
        s->komunikaty.oczekuj(R::Pytanie, "Potwierdzasz wyzerowanie danych dla bieżącego okna?", 0);
        o->sb_cls->click();
        // Answer 0 leaves every byte untouched.
        QCOMPARE(bajty(o->rekord), przed);
        s->komunikaty.oczekuj(R::Pytanie, "Potwierdzasz wyzerowanie danych dla bieżącego okna?", 1);
        o->sb_cls->click();
        TProgram zero{};
        zero.nr_prog = 2;
        // Everything is zero except the number 2, kept from the window.
        QCOMPARE(bajty(o->rekord), bajty(zero));
        QCOMPARE(o->ed_nazwaProgramu->text(), QString());
        QCOMPARE(komorka(*o, 0, kNazwaKroku), QString("OFF"));
        QVERIFY(o->but_ok->isEnabled());
    }

    // ".k3pog": one program, 16,916 bytes; a file of P03 loaded into P07
    // keeps P07's number; a short file changes nothing.
    void pliki()
    {
        QTemporaryDir katalog;
        WyborPlikuSkrypt wybor;
        auto o = oknoP03();
        const QString plik = katalog.filePath("p03.k3pog");
        wybor.odpowiedzi = {plik};
        o->but_zapisz->click();
        QCOMPARE(wybor.filtry, QStringList{"Kvor350|*.k3pog"});
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // 16916 bytes: the whole record, compared next with the window's bytes.
        QCOMPARE(f.size(), qint64(16916));
        const QByteArray zapisane = f.readAll();
        QCOMPARE(zapisane, bajty(o->rekord));

        TProgram p07;
        znany(p07, QStringLiteral("Siódmy"), 6);
        p07.cykle[0].v[wcGodzin] = 11;
        auto siodmy = okno(p07, 6);
        wybor.odpowiedzi = {plik};
        // The same file loaded into the window opened as 6: all bytes come from the file except
        // the number, which stays 6.
        siodmy->but_otworz->click();
        TProgram oczekiwany = o->rekord;
        oczekiwany.nr_prog = 6;
        QCOMPARE(bajty(siodmy->rekord), bajty(oczekiwany));
        QCOMPARE(siodmy->ed_nazwaProgramu->text(), QString("Parzenie"));
        QVERIFY(siodmy->but_ok->isEnabled());

        const QString krotki = katalog.filePath("krotki.k3pog");
        QFile k(krotki);
        QVERIFY(k.open(QIODevice::WriteOnly));
        // One byte short of the record.
        k.write(zapisane.left(16915));
        k.close();
        auto trzeci = okno(p07, 6);
        wybor.odpowiedzi = {krotki};
        s->komunikaty.oczekuj(R::Blad, "Bład przetwarzania pliku");
        trzeci->but_otworz->click();
        QVERIFY(s->komunikaty.pusty());
        // The short file is refused with a message, the record stays unchanged and OK stays
        // disabled.
        QCOMPARE(bajty(trzeci->rekord), bajty(p07));
        QVERIFY(!trzeci->but_ok->isEnabled());
    }

    // Read: the controller's program under the window's number; a read
    // that fails part way leaves the window's program as it was.
    void odczyt()
    {
        auto o = oknoP03();
        const QByteArray przed = bajty(o->rekord);
        // The simulator's replies are made to fail part way through the read.
        s->zepsujOd('H', 0x0F, 2);
        s->komunikaty.oczekuj(R::Blad, "Brak komunikacji");
        o->but_odczyt->click();
        QVERIFY(s->komunikaty.pusty());
        QCOMPARE(bajty(o->rekord), przed);
        QVERIFY(!o->but_ok->isEnabled());
        // The grid still shows the old row 1 hours, 1 % 24 = 1.
        QCOMPARE(komorka(*o, 0, kGodzin), QString("1"));

        s->usterki.wyczysc();
        // Faults are cleared and the frame hook is removed so the second read runs normally.
        s->pty.naRamke = nullptr;
        o->but_odczyt->click();
        QVERIFY(s->komunikaty.pusty());
        // The window reads the controller's program 2, its own number.
        QCOMPARE(bajty(o->rekord), bajty(s->bloki.projekt()->programy[2]));
        QCOMPARE(o->ed_nazwaProgramu->text(), nazwaProgramu(s->bloki.projekt()->programy[2]));
        QVERIFY(o->but_ok->isEnabled());
        QVERIFY(!pasekPostepu().isVisible());
    }

    // Send: alone, in a session of its own, as the window's number, and
    // without a success box.
    void wyslanie()
    {
        auto o = oknoP03();
        // A different number inside the record does not redirect the send: it goes to slot 2, the
        // window's number.
        o->rekord.nr_prog = 9;
        o->but_wyslij->click();
        QVERIFY(s->komunikaty.pokazane.empty());
        const StanSterownika st = s->sterownik.stan();
        // One session opened and closed, and no write outside it.
        QCOMPARE(st.ileSesji, 1);
        QVERIFY(!st.sesjaOtwarta);
        QCOMPARE(st.zapisyPozaSesja, 0);
        const TProgram na = s->bloki.projekt()->programy[2];
        QCOMPARE(nazwaProgramu(na), QString("Parzenie"));
        // All 50 grid rows reached the controller unchanged.
        QCOMPARE(std::memcmp(na.cykle, o->rekord.cykle, 50 * sizeof(TCyklProgramu)), 0);
        // One program sent, so the bar runs from 0 to a maximum of 1.
        QCOMPARE(pasekPostepu().Gauge1->maximum(), 1);
        QCOMPARE(pasekPostepu().Gauge1->value(), 1);
        QVERIFY(o->but_ok->isEnabled());
    }

    void drukowanie()
    {
        QTemporaryDir katalog;
        // Printing is sent to PDF files in the temporary directory; calls are recorded by kind.
        WydrukDoPdf wydruk(katalog.path());
        auto o = oknoP03();
        o->but_drukuj->click();
        // A single call, of kind "podglad".
        QCOMPARE(wydruk.wywolania, QStringList{"podglad"});
        const QString tekst = tekstPdf(wydruk.pliki.at(0));
        QVERIFY(!tekst.isEmpty());
        for (const QString &t : {QString("Program: P03 - Parzenie"), QString("Setup kVOR 350"), QString("Krok"),
                                 QString("Nazwa kroku"), QString("Godzin"), QString("Minut"), QString("AI1.1 Komora"),
                                 QString("AI1.3 Baton"), QString("Wilgotność"), QString("Delta"), QString("D1"),
                                 QString("D8"), QString("ST25: krok 25"), QString("25,7"), QString("Wydrukowano: ")})
            QVERIFY2(tekst.contains(t), qPrintable(t + " in:\n" + tekst));

        TProgram m;
        znany(m, QStringLiteral("x"), 100);
        auto mycie = okno(m, nrProgramuMycia);
        mycie->but_drukuj->click();
        // The washing program is titled "Program - Mycie", with no number.
        QVERIFY(tekstPdf(wydruk.pliki.at(1)).contains("Program - Mycie"));
    }

    // The entry: Anuluj hands nothing back; OK after an edit hands the
    // program back under the number it was opened with.
    void wejscie()
    {
        TProgram p;
        znany(p, QStringLiteral("Start"), 77);
        const QByteArray przed = bajty(p);
        // Cancel returns false and p keeps every byte.
        gdyOknoModalne<TFProgramMycia>([](TFProgramMycia *o) { o->but_anuluj->click(); });
        QVERIFY(!edytujProgram(p, 4, 1045, projekt->programy));
        QCOMPARE(bajty(p), przed);

        gdyOknoModalne<TFProgramMycia>([](TFProgramMycia *o) {
            QVERIFY(!o->but_ok->isEnabled());
            // Typing in the name box counts as a change and enables OK.
            QTest::keyClicks(o->ed_nazwaProgramu, "X");
            QVERIFY(o->but_ok->isEnabled());
            o->but_ok->click();
        });
        QVERIFY(edytujProgram(p, 4, 1045, projekt->programy));
        QCOMPARE(nazwaProgramu(p), QString("StartX"));
        // Handed back under 4, the number it was opened with, not the 77 stored in p.
        QCOMPARE(p.nr_prog, 4);
    }
};

// Creates the application and runs every private slot in turn; the moc include supplies the
// Q_OBJECT code for this class defined in a .cpp file.
QTEST_MAIN(TestProgram)
#include "test_program.moc"
