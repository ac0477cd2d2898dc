// Numbers in the number boxes of the windows, through real keys:
// - a number typed into a record window's box, however long: a plain box
//   stores its range's nearest end, after OK clicked straight away as
//   after Tab (which shows that end); a box whose field checks its own
//   range gives the range message and keeps the window, the typed text and
//   the caller's record. Never 0, never the box's default;
// - Delete deletes in every number box, a grid's cell editor included, as
//   in a text box, while a letter is still dropped with a beep;
// - a pasted decimal number, with a point or a comma under either locale,
//   is that number in a float box, a precision box and a grid's tenths
//   cell: what the box shows, the caller's record and the wire.
#include "komunikaty_skrypt.h"
#include "sym_edytora.h"
#include "test_qt.h"
#include "wejscie_okna.h"

#include "edycja_liczb.h"
#include "edytor_sekcji.h"
#include "krok.h"
#include "okno_rekordu.h"
#include "program.h"
#include "przekazniki_edytor.h"
#include "wejscia_pomiarowe.h"
#include "wilgotnosc.h"
#include "wyjscia_analogowe_okno.h"
#include "zadane.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <cstring>
#include <memory>

using R = RodzajKomunikatu;

namespace {

constexpr qint64 przed = 7; // the caller's value, in stored units

// A box of a record window, run by the window's entry function.
struct Pole {
    const char *nazwa;
    const char *box; // its object name
    bool sprawdzane; // its field checks its own range
    qint64 min, max; // stored units
    int jednostka;   // stored units per typed unit: 1, or 10 for tenths
    // The entry function on a record holding `przed`; `wOknie` acts on the
    // window once it is up. `wartosc`: the caller's value afterwards.
    std::function<bool(const std::function<void(TEdytorSekcji &)> &wOknie, qint64 &wartosc)> edytuj;
};

const TPrzekaznikiArray &bezPrzekaznikow()
{
    static const auto p = [] {
        auto k = std::make_unique<TKopiaRobocza<TPrzekaznikiArray>>();
        std::memset(&k->r, 0, sizeof k->r);
        return k;
    }();
    return p->r;
}

const std::vector<Pole> &pola()
{
    static const std::vector<Pole> t = {
        {"humidity, Wartość max (whole)", "ie_zMax", false, 0, 100, 1,
         [](const auto &f, qint64 &v) {
             Tkvor350wilgotnosc w{};
             w.max_zadana = przed;
             const bool wynik =
                 przezWejscie<TfustawWilg>(f, [&] { return edytujWilgotnosc(w, bezPrzekaznikow(), 1045); });
             v = w.max_zadana;
             return wynik;
         }},
        {"step, ZS1 (whole)", "IntEdit1", false, -999, 999, 1,
         [](const auto &f, qint64 &v) {
             TKrok k{};
             k.zadane4[0] = przed;
             const bool wynik =
                 przezWejscie<TFStanPrzekaznikow>(f, [&] { return edytujKrok(k, bezPrzekaznikow(), 1045, 0, false); });
             v = k.zadane4[0];
             return wynik;
         }},
        {"setpoint, Wartość (tenths)", "fe_wartosc", false, -2000, 10000, 10,
         [](const auto &f, qint64 &v) {
             TKvor350zadana z{};
             z.wartosc = przed;
             const bool wynik = przezWejscie<Tfzadane>(f, [&] { return edytujZadana(QStringLiteral("Z1"), z, 1045); });
             v = z.wartosc;
             return wynik;
         }},
        {"measuring input, Offset (tenths, cut)", "fe_offset", false, -99, 99, 10,
         [](const auto &f, qint64 &v) {
             TWejscieAnalogowe w{};
             w.offset = przed;
             const bool wynik = przezWejscie<TFEditWejsciePom>(
                 f, [&] { return edytujWejsciePomiarowe(1, w, bezPrzekaznikow(), 1045); });
             v = w.offset;
             return wynik;
         }},
        {"digital output, power (checked)", "ie_moc", true, 0, 65535, 1,
         [](const auto &f, qint64 &v) {
             TPrzekaznik p{};
             p.nr = 1;
             p.moc = przed;
             const bool wynik =
                 przezWejscie<TFEditParPrzek>(f, [&] { return edytujPrzekaznik(bezPrzekaznikow(), p, 1045); });
             v = p.moc;
             return wynik;
         }},
        {"analog output, power (checked)", "ie_moc", true, 0, 65535, 1,
         [](const auto &f, qint64 &v) {
             TWyjscieAnalogowe a{};
             a.output_type = 1; // the output's parameters, the power among them, are shown
             a.moc = przed;
             const bool wynik = przezWejscie<TFkonfigwyjsc>(
                 f, [&] { return edytujWyjscieAnalogowe(a, QStringLiteral("AO1.1"), 1045); });
             v = a.moc;
             return wynik;
         }},
    };
    return t;
}

// Program 2 through its editor, run by its entry function on a program of
// zeros whose first row holds `przed` in every value; `wartosc`: the
// caller's value `i` (wcDodatek1...) of the first row afterwards.
bool edytujProgram2(const std::function<void(TEdytorSekcji &)> &wOknie, int i, qint64 &wartosc)
{
    static const auto programy = [] {
        auto p = std::make_unique<TKopiaRobocza<TProgramyArray100>>();
        std::memset(&p->r, 0, sizeof p->r);
        return p;
    }();
    auto p = std::make_unique<TKopiaRobocza<TProgram>>();
    std::memset(&p->r, 0, sizeof p->r);
    TCyklProgramu w{};
    for (int32_t &v : w.v)
        v = przed;
    p->r.cykle[0] = w;
    const bool wynik = przezWejscie<TFProgramMycia>(wOknie, [&] { return edytujProgram(p->r, 2, 1045, programy->r); });
    w = p->r.cykle[0];
    wartosc = w.v[i];
    return wynik;
}

// The box with the given name, clicked: once it has the focus.
QLineEdit *doSkrzynki(TEdytorSekcji &o, const char *nazwa)
{
    auto *e = o.findChild<QLineEdit *>(QString::fromLatin1(nazwa));
    if (!e || !e->isVisible())
        return nullptr;
    klik(e);
    return QTest::qWaitFor([&] { return o.focusWidget() == e; }) ? e : nullptr;
}

// The editor of the cell of the program grid's first row in the column of
// that title, opened as a user opens it: a click on the cell, Return.
QLineEdit *doKomorki(TEdytorSekcji &o, const QString &kolumna)
{
    QTableView *siatka = static_cast<TFProgramMycia &>(o).StringGridSetup;
    QAbstractItemModel *m = siatka->model();
    int k = 0;
    while (k < m->columnCount() && m->headerData(k, Qt::Horizontal).toString() != kolumna)
        ++k;
    const QModelIndex i = m->index(0, k);
    if (!i.isValid())
        return nullptr;
    siatka->scrollTo(i);
    QWidget *v = siatka->viewport();
    QTest::mouseClick(oknoSystemu(v), Qt::LeftButton, {}, v->mapTo(v->window(), siatka->visualRect(i).center()));
    if (siatka->currentIndex() != i)
        return nullptr;
    klawisz(&o, Qt::Key_Return);
    auto *e = qobject_cast<QLineEdit *>(siatka->indexWidget(i));
    return e && o.focusWidget() == e ? e : nullptr;
}

// The boxes of the key test: each record window's box of pola(), and the
// cell editors of the program grid for a whole number and for tenths.
struct Skrzynka {
    QByteArray nazwa;
    int pole;        // in pola(), or -1 for a program grid's cell
    QString kolumna; // the program grid column's title
    int wartosc;     // the cell's value (wcGodzin...)
    int jednostka;   // stored units per typed unit
};

const std::vector<Skrzynka> &skrzynki()
{
    static const std::vector<Skrzynka> t = [] {
        std::vector<Skrzynka> w;
        for (size_t i = 0; i < pola().size(); ++i)
            w.push_back({pola()[i].nazwa, int(i), {}, -1, pola()[i].jednostka});
        w.push_back({"program, Godzin (whole, cell)", -1, QStringLiteral("Godzin"), wcGodzin, 1});
        w.push_back({"program, Delta (tenths, cell)", -1, QStringLiteral("Delta"), wcDelta, 10});
        return w;
    }();
    return t;
}

// Editing keys on a box holding "123" with the caret at its end: what it
// holds then, and the keys dropped with a beep.
struct KlawiszeEdycji {
    const char *nazwa;
    std::function<void(QWidget *okno)> klawisze;
    QString tekst;
    int piskow;
};

const std::vector<KlawiszeEdycji> &naciski()
{
    static const std::vector<KlawiszeEdycji> t = {
        {"Ctrl+A, Delete",
         [](QWidget *o) {
             klawisz(o, Qt::Key_A, Qt::ControlModifier);
             klawisz(o, Qt::Key_Delete);
         },
         QString(), 0},
        {"Home, Delete",
         [](QWidget *o) {
             klawisz(o, Qt::Key_Home);
             klawisz(o, Qt::Key_Delete);
         },
         QStringLiteral("23"), 0},
        {"a letter", [](QWidget *o) { pisz(o, QStringLiteral("x")); }, QStringLiteral("123"), 1},
    };
    return t;
}

// Pastes the text into the box that has the focus as a user does: Ctrl+A,
// Ctrl+V.
void wklej(QWidget *okno, const QString &tekst)
{
    QGuiApplication::clipboard()->setText(tekst);
    klawisz(okno, Qt::Key_A, Qt::ControlModifier);
    klawisz(okno, Qt::Key_V, Qt::ControlModifier);
}

const QString wyslane = QStringLiteral("Ustawienia wysłane do sterownika ");

// A float box that a text is pasted into, in a window run by its entry
// function on a record holding `przed`: the text pasted, the box left
// (`pokazane`: what it shows then), the window's send and its OK. The
// range message of a refused text is expected by the caller. `zapisane`:
// the caller's value afterwards; `naSterowniku`: what the send put there.
struct Wklejanie {
    const char *nazwa;
    std::function<void(SymulatorEdytora &s, const QString &tekst, QString &pokazane, qint64 &zapisane,
                       qint64 &naSterowniku)>
        wklejWOknie;
};

const std::vector<Wklejanie> &wklejania()
{
    static const std::vector<Wklejanie> t = {
        {"setpoint, Wartość (float box)",
         [](SymulatorEdytora &s, const QString &tekst, QString &pokazane, qint64 &zapisane, qint64 &naSterowniku) {
             // Its editor opened from the list; the list sends.
             auto z = std::make_unique<TKopiaRobocza<TZadaneArray>>();
             std::memset(&z->r, 0, sizeof z->r);
             z->r[0].wartosc = przed;
             przezWejscie<TFormZadane>(
                 [&](TEdytorSekcji &o) {
                     auto &lista = static_cast<TFormZadane &>(o);
                     QVERIFY(QTest::qWaitForWindowActive(&lista));
                     QCOMPARE(lista.nrBiezacy(), 1);
                     gdyOknoModalne<Tfzadane>([&](Tfzadane *e) {
                         QVERIFY(QTest::qWaitForWindowActive(e));
                         QVERIFY(doSkrzynki(*e, "fe_wartosc"));
                         wklej(e, tekst);
                         klawisz(e, Qt::Key_Tab);
                         pokazane = e->fe_wartosc->text();
                         klik(e->but_ok);
                     });
                     klik(lista.but_popraw);
                     s.komunikaty.oczekuj(R::Informacja, wyslane);
                     klik(lista.but_wyslij);
                     klik(lista.but_ok);
                 },
                 [&] { return edytujZadane(z->r, 1045); });
             zapisane = z->r[0].wartosc;
             naSterowniku = s.bloki.projekt()->zadana[0].wartosc;
         }},
        {"measuring input, Offset (precision box)",
         [](SymulatorEdytora &s, const QString &tekst, QString &pokazane, qint64 &zapisane, qint64 &naSterowniku) {
             TWejscieAnalogowe w{};
             w.offset = przed;
             przezWejscie<TFEditWejsciePom>(
                 [&](TEdytorSekcji &o) {
                     QVERIFY(QTest::qWaitForWindowActive(&o));
                     QLineEdit *e = doSkrzynki(o, "fe_offset");
                     QVERIFY(e);
                     wklej(&o, tekst);
                     klawisz(&o, Qt::Key_Tab);
                     pokazane = e->text();
                     s.komunikaty.oczekuj(R::Informacja, wyslane);
                     klik(o.but_wyslij);
                     klik(o.but_ok);
                 },
                 [&] { return edytujWejsciePomiarowe(1, w, bezPrzekaznikow(), 1045); });
             zapisane = w.offset;
             naSterowniku = s.bloki.projekt()->FWejsciaPomiarowe[0].offset;
         }},
        {"program, Dodatek1 (tenths, cell)",
         [](SymulatorEdytora &s, const QString &tekst, QString &pokazane, qint64 &zapisane, qint64 &naSterowniku) {
             edytujProgram2(
                 [&](TEdytorSekcji &o) {
                     QVERIFY(QTest::qWaitForWindowActive(&o));
                     QVERIFY(doKomorki(o, QStringLiteral("Dodatek1")));
                     wklej(&o, tekst);
                     klawisz(&o, Qt::Key_Return);
                     pokazane = static_cast<TFProgramMycia &>(o).StringGridSetup->currentIndex().data().toString();
                     klik(o.but_wyslij);
                     klik(o.but_ok);
                 },
                 wcDodatek1, zapisane);
             const TCyklProgramu w = s.bloki.projekt()->programy[2].cykle[0];
             naSterowniku = w.v[wcDodatek1];
         }},
    };
    return t;
}

} // namespace

class TestLiczbyOkien : public TestQt {
    Q_OBJECT

private slots:
    void wpisanaLiczba_data()
    {
        QTest::addColumn<int>("pole");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("znak"); // beyond which end: 1 the upper, -1 the lower, 0 none
        QTest::addColumn<bool>("tab"); // Tab out of the box before OK
        const struct {
            const char *nazwa;
            QString tekst;
            int znak;
        } teksty[] = {
            {"150", QStringLiteral("150"), 0},
            {"2^31", QStringLiteral("2147483648"), 1},
            {"-2^31", QStringLiteral("-2147483648"), -1},
            {"11 digits", QStringLiteral("99999999999"), 1},
            {"40 digits", QString(40, QLatin1Char('9')), 1},
            {"-40 digits", QStringLiteral("-") + QString(40, QLatin1Char('9')), -1},
        };
        for (size_t i = 0; i < pola().size(); ++i)
            for (const auto &t : teksty)
                for (const bool tab : {false, true})
                    QTest::addRow("%s: %s, %s", pola()[i].nazwa, t.nazwa, tab ? "Tab, OK" : "OK")
                        << int(i) << t.tekst << t.znak << tab;
    }
    void wpisanaLiczba()
    {
        QFETCH(int, pole);
        QFETCH(QString, tekst);
        QFETCH(int, znak);
        QFETCH(bool, tab);
        const Pole &p = pola()[size_t(pole)];
        // "150" lies beyond a range that ends below it.
        if (znak == 0 && 150 * p.jednostka > p.max)
            znak = 1;
        const qint64 oczekiwana = znak > 0 ? p.max : znak < 0 ? p.min : 150 * p.jednostka;
        const bool odmowa = p.sprawdzane && znak != 0;
        KomunikatySkrypt komunikaty;
        bool sprawdzone = false;
        qint64 wartosc = -1;
        const bool oddane = p.edytuj(
            [&](TEdytorSekcji &o) {
                QVERIFY(QTest::qWaitForWindowActive(&o));
                QLineEdit *e = doSkrzynki(o, p.box);
                QVERIFY(e);
                klawisz(&o, Qt::Key_A, Qt::ControlModifier);
                pisz(&o, tekst);
                QCOMPARE(e->text(), tekst);
                if (tab) {
                    klawisz(&o, Qt::Key_Tab);
                    QVERIFY(o.focusWidget() != e);
                    if (p.sprawdzane) {
                        QCOMPARE(e->text(), tekst); // the field's to judge
                    } else {
                        // The box shows the end it will store.
                        bool ok = false;
                        const double shown = QLocale().toDouble(e->text(), &ok);
                        QVERIFY2(ok, qPrintable(e->text()));
                        QCOMPARE(qRound64(shown * p.jednostka), oczekiwana);
                    }
                }
                if (odmowa)
                    komunikaty.oczekuj(R::Komunikat, QStringLiteral(" Nieprawidłowy zakres parametru ! %1").arg(p.max));
                klik(o.but_ok);
                QVERIFY(komunikaty.pusty());
                if (!odmowa) {
                    sprawdzone = true;
                    return; // the window closed with the record
                }
                QCOMPARE(komunikaty.pokazane.size(), size_t(1));
                QVERIFY(o.isVisible());
                QVERIFY(!o.wynik);
                QCOMPARE(e->text(), tekst);
                QTRY_COMPARE(o.focusWidget(), e);
                komunikaty.oczekuj(R::Pytanie, "Uwaga: Zmiany nie zostały zapisane. Kontynuować?", 1);
                klik(o.but_anuluj);
                QVERIFY(komunikaty.pusty());
                sprawdzone = true;
            },
            wartosc);
        QVERIFY(sprawdzone);
        QCOMPARE(oddane, !odmowa);
        QCOMPARE(wartosc, odmowa ? przed : oczekiwana);
    }
    // Delete, after Ctrl+A or Home, deletes in a whole-number, a float and
    // a precision box and in a grid's cell editor; a letter is dropped with
    // a beep.
    void klawiszeEdycji_data()
    {
        QTest::addColumn<int>("skrzynka");
        QTest::addColumn<int>("klawisze");
        for (size_t i = 0; i < skrzynki().size(); ++i)
            for (size_t k = 0; k < naciski().size(); ++k)
                QTest::addRow("%s: %s", skrzynki()[i].nazwa.constData(), naciski()[k].nazwa) << int(i) << int(k);
    }
    void klawiszeEdycji()
    {
        QFETCH(int, skrzynka);
        QFETCH(int, klawisze);
        const Skrzynka &s = skrzynki()[size_t(skrzynka)];
        const KlawiszeEdycji &k = naciski()[size_t(klawisze)];
        KomunikatySkrypt komunikaty;
        bool sprawdzone = false;
        const auto wOknie = [&](TEdytorSekcji &o) {
            QVERIFY(QTest::qWaitForWindowActive(&o));
            QLineEdit *e = s.pole >= 0 ? doSkrzynki(o, pola()[size_t(s.pole)].box) : doKomorki(o, s.kolumna);
            QVERIFY(e);
            klawisz(&o, Qt::Key_A, Qt::ControlModifier);
            pisz(&o, QStringLiteral("123"));
            QCOMPARE(e->text(), QString("123"));
            const quint64 piski = EdycjaLiczby::odrzuconeKlawisze();
            k.klawisze(&o);
            QCOMPARE(e->text(), k.tekst);
            QCOMPARE(EdycjaLiczby::odrzuconeKlawisze() - piski, quint64(k.piskow));
            QCOMPARE(o.focusWidget(), e);
            // The box goes on taking numbers; a cell goes in.
            klawisz(&o, Qt::Key_A, Qt::ControlModifier);
            pisz(&o, QStringLiteral("1"));
            if (s.pole < 0) {
                klawisz(&o, Qt::Key_Return);
                QVERIFY(o.focusWidget() != e);
            }
            klik(o.but_ok);
            sprawdzone = true;
        };
        qint64 wartosc = 0;
        const bool oddane =
            s.pole >= 0 ? pola()[size_t(s.pole)].edytuj(wOknie, wartosc) : edytujProgram2(wOknie, s.wartosc, wartosc);
        QVERIFY(sprawdzone);
        QVERIFY(komunikaty.pokazane.empty());
        QVERIFY(oddane);
        QCOMPARE(wartosc, qint64(s.jednostka));
    }

    // A decimal number pasted with a point or a comma, under a locale of
    // either separator, is that number in a float box, a precision box and
    // a grid's tenths cell, within the box's range (beyond the doubles as
    // well) and cut to its precision; more than one separator makes no
    // number, which a plain box reads as its default and a checked cell
    // refuses with the range message. `pokazane` as the Polish locale
    // shows it.
    void wklejonaLiczba_data()
    {
        QTest::addColumn<int>("skrzynka");
        QTest::addColumn<bool>("angielski");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("pokazane");
        QTest::addColumn<qint64>("zapisane"); // stored and sent, tenths
        QTest::addColumn<bool>("odmowa");
        struct Wynik {
            const char *pokazane;
            qint64 zapisane;
            bool odmowa = false;
        };
        // The float box -200..1000, the precision box -9,9..9,9, the cell
        // -99,9..200 (a checked field).
        const struct {
            const char *tekst;
            Wynik dla[3];
        } teksty[] = {
            {"72.5", {{"72,5", 725}, {"9,9", 99}, {"72,5", 725}}},
            {"72,5", {{"72,5", 725}, {"9,9", 99}, {"72,5", 725}}},
            {"-0.5", {{"-0,5", -5}, {"-0,5", -5}, {"-0,5", -5}}},
            {"-0,5", {{"-0,5", -5}, {"-0,5", -5}, {"-0,5", -5}}},
            {"2.55", {{"2,55", 26}, {"2,5", 25}, {"2,6", 26}}},
            {"1.5e1", {{"15", 150}, {"9,9", 99}, {"15,0", 150}}},
            {"-1,5e400", {{"-200", -2000}, {"-9,9", -99}, {"0,0", 0, true}}},
            {"1.234,5", {{"0", 0}, {"0", 0}, {"0,0", 0, true}}},
            {"1,2,3", {{"0", 0}, {"0", 0}, {"0,0", 0, true}}},
        };
        for (size_t i = 0; i < wklejania().size(); ++i)
            for (const bool angielski : {false, true})
                for (const auto &t : teksty)
                    QTest::addRow("%s, %s: %s", wklejania()[i].nazwa, angielski ? "en" : "pl", t.tekst)
                        << int(i) << angielski << QString::fromLatin1(t.tekst) << QString::fromUtf8(t.dla[i].pokazane)
                        << t.dla[i].zapisane << t.dla[i].odmowa;
    }
    void wklejonaLiczba()
    {
        QFETCH(int, skrzynka);
        QFETCH(bool, angielski);
        QFETCH(QString, tekst);
        QFETCH(QString, pokazane);
        QFETCH(qint64, zapisane);
        QFETCH(bool, odmowa);
        if (angielski)
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        SymulatorEdytora s;
        QVERIFY(s.gotowy);
        s.przykladowyProjekt(21);
        if (odmowa)
            s.komunikaty.oczekuj(R::Komunikat, QStringLiteral(" Nieprawidłowy zakres parametru ! 200"));
        QString widac;
        qint64 wOknie = -1, naSterowniku = -1;
        wklejania()[size_t(skrzynka)].wklejWOknie(s, tekst, widac, wOknie, naSterowniku);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(s.komunikaty.pusty());
        QCOMPARE(widac, pokazane.replace(u',', QLocale().decimalPoint()));
        QCOMPARE(wOknie, zapisane);
        QCOMPARE(naSterowniku, zapisane);
    }
};

QTEST_MAIN(TestLiczbyOkien)
#include "test_liczby_okien.moc"
