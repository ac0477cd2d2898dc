// The keys every window shares, through real key events to the window's
// focus: Return and Enter press a focused button once, in a dialog and in
// a plain window, auto-default or not, beside a default button, but no
// check box; Enter in a box leaves a button that is no auto-default one
// alone; a key held past its repeat delay presses one button once,
// whatever kind of button, window or box it is, presses nothing in a
// question that opened meanwhile, nor where it comes up over a button of
// another window, nor in a grid that a window it closed leaves on top,
// while a hold that stays in a grid or a box acts there on every repeat;
// Ctrl+Tab and Ctrl+Shift+Tab take the focus out of a grid, from a cell
// and from a cell being edited, whose value goes in, past what cannot
// take the focus; Tab still moves between the cells; and a Return held
// back during an exchange presses the button it would have pressed with
// none.
#include "klawiatura_okien.h"
#include "komunikaty.h"
#include "okna_komunikatow.h"
#include "okno_modalne.h"
#include "pasek_postepu.h"
#include "siatka_listy.h"
#include "test_qt.h"
#include "wejscie_okna.h"
#include "wymiana_wiersza.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// The keys that press a button, each with its row name.
void wierszeKlawiszy(const char *wiersz, const std::function<void(QTestData &)> &reszta = {})
{
    for (const int k : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)}) {
        QTestData &d = QTest::addRow("%s, %s", wiersz, nazwaKlawisza(k));
        if (reszta)
            reszta(d);
        d << k;
    }
}

// Counts the clicks of a button.
std::shared_ptr<int> liczKlikniecia(QAbstractButton *b)
{
    auto n = std::make_shared<int>(0);
    QObject::connect(b, &QAbstractButton::clicked, b, [n] { ++*n; });
    return n;
}

// A window, a dialog or a plain one, with one button, whose clicks are
// counted.
struct JedenPrzycisk {
    std::unique_ptr<QWidget> okno;
    QPushButton *przycisk;
    std::shared_ptr<int> klikniec;

    // Shown and active, the button with the focus.
    bool pokaz()
    {
        okno->show();
        if (!QTest::qWaitForWindowActive(okno.get()))
            return false;
        przycisk->setFocus();
        return true;
    }
};

JedenPrzycisk jedenPrzycisk(const char *tekst, bool dialog = false, bool autoDomyslny = false)
{
    JedenPrzycisk j{std::unique_ptr<QWidget>(dialog ? new QDialog : new QWidget), new QPushButton(tekst), {}};
    (new QVBoxLayout(j.okno.get()))->addWidget(j.przycisk);
    j.przycisk->setAutoDefault(autoDomyslny);
    j.klikniec = liczKlikniecia(j.przycisk);
    return j;
}

} // namespace

class TestKlawiaturaOkien : public TestQt {
    Q_OBJECT

private slots:
    void initTestCase() { klawiaturaOkien(); }

    void enterNaPrzycisku_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("autoDomyslny");
        QTest::addColumn<bool>("domyslny"); // a default button beside them
        QTest::addColumn<int>("klawisz");
        for (const bool d : {false, true})
            for (const bool a : {false, true})
                for (const bool dm : {false, true})
                    for (const int k : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
                        if ((a || dm) && !d)
                            continue; // auto-default and default only mean something in a dialog
                        QTest::addRow("%s, %s%s, %s", d ? "dialog" : "window", a ? "auto-default" : "no auto-default",
                                      dm ? ", default button" : "", nazwaKlawisza(k))
                            << d << a << dm << k;
                    }
    }
    void enterNaPrzycisku()
    {
        QFETCH(bool, dialog);
        QFETCH(bool, autoDomyslny);
        QFETCH(bool, domyslny);
        QFETCH(int, klawisz);
        std::unique_ptr<QWidget> okno(dialog ? new QDialog : new QWidget);
        auto *uklad = new QVBoxLayout(okno.get());
        auto *pole = new QLineEdit;
        auto *pole2 = new QLineEdit;
        auto *ok = new QPushButton(QStringLiteral("OK"));
        auto *anuluj = new QPushButton(QStringLiteral("Anuluj"));
        auto *wybor = new QCheckBox(QStringLiteral("Automatycznie czytaj"));
        auto *glowny = new QPushButton(QStringLiteral("Zapisz"));
        glowny->setFocusPolicy(Qt::NoFocus);
        glowny->setDefault(domyslny);
        glowny->setVisible(domyslny);
        for (QWidget *w : std::initializer_list<QWidget *>{pole, pole2, ok, anuluj, wybor, glowny})
            uklad->addWidget(w);
        for (QPushButton *b : {ok, anuluj})
            b->setAutoDefault(autoDomyslny);
        int okKlikniec = 0, anulujKlikniec = 0, glownyKlikniec = 0;
        connect(ok, &QPushButton::clicked, [&] { ++okKlikniec; });
        connect(anuluj, &QPushButton::clicked, [&] { ++anulujKlikniec; });
        connect(glowny, &QPushButton::clicked, [&] { ++glownyKlikniec; });
        okno->show();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
        // In a box Enter presses the default button and no other.
        pole->setFocus();
        klawisz_(okno.get(), klawisz);
        QCOMPARE(glownyKlikniec, domyslny ? 1 : 0);
        QCOMPARE(okKlikniec + anulujKlikniec, autoDomyslny && !domyslny ? 1 : 0);
        okKlikniec = anulujKlikniec = glownyKlikniec = 0;
        // On a focused button it presses that one alone.
        klawisz_(okno.get(), Qt::Key_Tab);
        klawisz_(okno.get(), Qt::Key_Tab);
        QCOMPARE(okno->focusWidget(), ok);
        klawisz_(okno.get(), klawisz);
        QCOMPARE(okKlikniec, 1);
        klawisz_(okno.get(), Qt::Key_Tab);
        QCOMPARE(okno->focusWidget(), anuluj);
        klawisz_(okno.get(), klawisz);
        QCOMPARE(anulujKlikniec, 1);
        QCOMPARE(okKlikniec, 1);
        QCOMPARE(glownyKlikniec, 0);
        // Space as before; a check box keeps Return for the window.
        klawisz_(okno.get(), Qt::Key_Space);
        QCOMPARE(anulujKlikniec, 2);
        klawisz_(okno.get(), Qt::Key_Tab);
        QCOMPARE(okno->focusWidget(), wybor);
        klawisz_(okno.get(), klawisz);
        QVERIFY(!wybor->isChecked());
    }

    // A key held past its repeat delay, repeats flagged and unflagged,
    // presses the focused button, or the default one, once: a button of a
    // dialog that stays open, the progress window's "Anuluj", Tak or Nie of
    // a message box or of the program's own question, which closes, its
    // repeats and release then going to the window under it. The button
    // focused there presses nothing.
    void trzymanyKlawisz_data()
    {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<int>("klawisz");
        for (const char *p : {"dialog button", "default button", "progress window Anuluj", "box Tak", "box Nie",
                              "own question Tak", "own question Nie"})
            wierszeKlawiszy(p, [p](QTestData &d) { d << QString::fromLatin1(p); });
    }
    void trzymanyKlawisz()
    {
        QFETCH(QString, przycisk);
        QFETCH(int, klawisz);
        KomunikatyOkienne okienne;
        ustawKomunikaty(&okienne);
        JedenPrzycisk pod = jedenPrzycisk("Start");
        QVERIFY(pod.pokaz());
        KlawiszTrzymany k(pod.okno.get(), Qt::Key(klawisz));
        int klikniec = -1;
        if (przycisk.contains(QLatin1String("question")) || przycisk.startsWith(QLatin1String("box"))) {
            const bool tak = przycisk.endsWith(QLatin1String("Tak"));
            const bool wlasne = przycisk.startsWith(QLatin1String("own"));
            std::shared_ptr<int> n;
            gdyOknoModalne([&](QWidget *okno) {
                QAbstractButton *b = nullptr;
                if (auto *box = qobject_cast<QMessageBox *>(okno))
                    b = box->button(tak ? QMessageBox::Yes : QMessageBox::No);
                else
                    b = okno->findChild<QPushButton *>(QLatin1String(tak ? "Button1" : "button2"));
                QVERIFY(b);
                n = liczKlikniecia(b);
                QVERIFY(dojdzKlawiszami(okno, b));
                k.trzymaj();
                klikniec = *n;
            });
            const int odpowiedz = wlasne ? pytanieMyDlg(QStringLiteral("Czy?")) : pytanie(QStringLiteral("Czy?"));
            QCOMPARE(odpowiedz, wlasne ? (tak ? 6 : 7) : (tak ? 1 : 0));
        } else if (przycisk.startsWith(QLatin1String("progress"))) {
            TpasekPostepu &p = pasekPostepu();
            p.koniec = false;
            pokazPostep(0, 10);
            QVERIFY(QTest::qWaitForWindowActive(&p));
            QVERIFY(dojdzKlawiszami(&p, p.SpeedButton1));
            const auto n = liczKlikniecia(p.SpeedButton1);
            k.trzymaj();
            klikniec = *n;
            QVERIFY(p.koniec);
            p.hide();
        } else {
            // A dialog that stays open: its button, or its default button,
            // which takes Return and Enter from a box.
            QDialog okno;
            auto *u = new QVBoxLayout(&okno);
            auto *pole = new QLineEdit;
            auto *odczyt = new QPushButton(QStringLiteral("Odczyt"));
            odczyt->setAutoDefault(false);
            auto *zapisz = new QPushButton(QStringLiteral("Zapisz"));
            zapisz->setDefault(true);
            for (QWidget *w : std::initializer_list<QWidget *>{pole, odczyt, zapisz})
                u->addWidget(w);
            const auto odczytKlikniec = liczKlikniecia(odczyt);
            const auto zapiszKlikniec = liczKlikniecia(zapisz);
            okno.show();
            QVERIFY(QTest::qWaitForWindowActive(&okno));
            const bool domyslny = przycisk.startsWith(QLatin1String("default"));
            QWidget *cel = !domyslny ? odczyt : klawisz == Qt::Key_Space ? zapisz : static_cast<QWidget *>(pole);
            QVERIFY(dojdzKlawiszami(&okno, cel));
            k.doOkna(&okno);
            k.trzymaj();
            klikniec = domyslny ? *zapiszKlikniec : *odczytKlikniec;
            QCOMPARE(domyslny ? *odczytKlikniec : *zapiszKlikniec, 0);
        }
        QCOMPARE(klikniec, 1);
        QCOMPARE(*pod.klikniec, 0);
    }

    // A question that a button held down opened stays open through the
    // rest of the hold, whether the button went on the press (auto-default
    // in a dialog) or on a release (Space, or a button that is none).
    void pytanieWTrakcie_data() { wierszeAutoDomyslnych(); }
    void pytanieWTrakcie()
    {
        QFETCH(bool, autoDomyslny);
        QFETCH(int, klawisz);
        KomunikatyOkienne okienne;
        ustawKomunikaty(&okienne);
        JedenPrzycisk okno = jedenPrzycisk("Start", autoDomyslny, autoDomyslny);
        connect(okno.przycisk, &QPushButton::clicked, [&] {
            // A second press asks no more: nothing would answer it.
            if (*okno.klikniec == 1)
                pytanie(QStringLiteral("Czy chcesz wysłać zaznaczone pozycje?"));
        });
        QVERIFY(okno.pokaz());
        KlawiszTrzymany k(okno.okno.get(), Qt::Key(klawisz));
        bool otwarte = false;
        gdyOknoModalne<QMessageBox>([&](QMessageBox *box) {
            k.trzymaj();
            otwarte = box->isVisible();
            box->reject();
        });
        k.trzymaj();
        QCOMPARE(*okno.klikniec, 1);
        QVERIFY(otwarte);
    }

    // A key that went down in one window and comes up over a button of the
    // next one presses neither.
    void innePuszczenie_data() { wierszeAutoDomyslnych(); } // the next window's button
    void innePuszczenie()
    {
        QFETCH(bool, autoDomyslny);
        QFETCH(int, klawisz);
        JedenPrzycisk pierwsze = jedenPrzycisk("Start");
        QVERIFY(pierwsze.pokaz());
        JedenPrzycisk drugie = jedenPrzycisk("Zamknij", true, autoDomyslny);
        KlawiszTrzymany k(pierwsze.okno.get(), Qt::Key(klawisz));
        QVERIFY(k.krok());
        pierwsze.okno->hide();
        QVERIFY(drugie.pokaz());
        k.doOkna(drugie.okno.get());
        k.trzymaj();
        QCOMPARE(*pierwsze.klikniec, 0);
        QCOMPARE(*drugie.klikniec, 0);
        // The next press is a press of its own.
        klawisz_(drugie.okno.get(), klawisz);
        QCOMPARE(*drugie.klikniec, 1);
    }

    // Return, Enter or Space held on a record window's OK, or on the OK of
    // a box, over a list grid whose Return opens the record: the window
    // closes at the first release taken for the key-up (the box's on the
    // press), and the rest of the hold reaches the grid under it, which
    // acts on none of it: no record opens.
    // The box, else the record window.
    void trzymanyNadSiatka_data() { wierszeTakNie("komunikat", "record OK", "box OK"); }
    void trzymanyNadSiatka()
    {
        QFETCH(bool, komunikat);
        QFETCH(int, klawisz);
        KomunikatyOkienne okienne;
        ustawKomunikaty(&okienne);
        int otwarc = 0, klikniec = -1;
        std::unique_ptr<KlawiszTrzymany> k;
        SiatkaListy lista([&] {
            // What opens while the first one is up is only counted.
            if (++otwarc > 1)
                return;
            if (komunikat) {
                pokazBlad(QStringLiteral("Brak komunikacji"));
                return;
            }
            QDialog rekord;
            const auto n = liczKlikniecia(rekordListy(rekord));
            rekord.exec();
            klikniec = *n;
        });
        gdyOknoModalne([&](QWidget *okno) {
            QVERIFY(QTest::qWaitForWindowActive(okno));
            auto *box = qobject_cast<QMessageBox *>(okno);
            if (box) {
                QCOMPARE(okno->focusWidget(), box->button(QMessageBox::Ok));
                klikniec = 0;
                connect(box->button(QMessageBox::Ok), &QPushButton::clicked, [&] { ++klikniec; });
            } else {
                QVERIFY(dojdzKlawiszami(okno, okno->findChild<QLineEdit *>()));
                pisz(okno, QStringLiteral("x"));
                klawisz_(okno, Qt::Key_Tab);
            }
            k = std::make_unique<KlawiszTrzymany>(&lista.okno, Qt::Key(klawisz));
            k->trzymaj();
        });
        QVERIFY(lista.pokaz());
        klawisz_(&lista.okno, Qt::Key_Return);
        QVERIFY(k);
        QCOMPARE(otwarc, 1);
        QCOMPARE(klikniec, 1);
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &lista.okno);
        // The grid saw the Return that opened the record, and nothing of the
        // held key.
        QCOMPARE(lista.naciski[klawisz], klawisz == Qt::Key_Return ? 1 : 0);
        // The next press is a press of its own.
        klawisz_(&lista.okno, Qt::Key_Return);
        QCOMPARE(otwarc, 2);
    }

    // Once a hold has pressed a button the rest of it acts nowhere, also in
    // its own window: not in the grid that the button gives the focus to
    // (whether it went on the press, auto-default, or on a release), nor in
    // the box that keeps the focus when Return presses the dialog's default
    // button.
    void resztaPoNacisnieciu_data()
    {
        QTest::addColumn<int>("przycisk"); // 0 a button, 1 an auto-default one, 2 the default one
        QTest::addColumn<int>("klawisz");
        wierszeKlawiszy("button to the grid", [](QTestData &d) { d << 0; });
        wierszeKlawiszy("auto-default button to the grid", [](QTestData &d) { d << 1; });
        for (const int k : {int(Qt::Key_Return), int(Qt::Key_Enter)})
            QTest::addRow("box over a default button, %s", nazwaKlawisza(k)) << 2 << k;
    }
    void resztaPoNacisnieciu()
    {
        QFETCH(int, przycisk);
        QFETCH(int, klawisz);
        int otwarc = 0, enterWPolu = 0;
        SiatkaListy lista([&] { ++otwarc; });
        auto *pole = new QLineEdit;
        auto *dodaj = new QPushButton(QStringLiteral("Dodaj"));
        lista.okno.layout()->addWidget(pole);
        lista.okno.layout()->addWidget(dodaj);
        dodaj->setAutoDefault(przycisk == 1);
        dodaj->setDefault(przycisk == 2);
        const auto klikniec = liczKlikniecia(dodaj);
        if (przycisk != 2)
            connect(dodaj, &QPushButton::clicked, lista.siatka, [&] { lista.siatka->setFocus(); });
        connect(pole, &QLineEdit::returnPressed, [&] { ++enterWPolu; });
        QVERIFY(lista.pokaz());
        (przycisk == 2 ? static_cast<QWidget *>(pole) : dodaj)->setFocus();
        KlawiszTrzymany(&lista.okno, Qt::Key(klawisz)).trzymaj();
        QCOMPARE(*klikniec, 1);
        QCOMPARE(lista.naciski[klawisz], 0);
        QCOMPARE(otwarc, 0);
        QCOMPARE(enterWPolu, przycisk == 2 ? 1 : 0);
    }

    // A hold that went down in a grid, or in a box, stays there: each of
    // its presses, repeats included, acts there, the grid opening a record
    // on each Return and the box taking a character each.
    void trzymanyWSiatce_data()
    {
        QTest::addColumn<bool>("pole"); // the box, else the grid
        QTest::addColumn<int>("klawisz");
        wierszeKlawiszy("grid", [](QTestData &d) { d << false; });
        QTest::newRow("box, Space") << true << int(Qt::Key_Space);
    }
    void trzymanyWSiatce()
    {
        QFETCH(bool, pole);
        QFETCH(int, klawisz);
        int otwarc = 0;
        SiatkaListy lista([&] { ++otwarc; });
        auto *e = new QLineEdit;
        lista.okno.layout()->addWidget(e);
        QVERIFY(lista.pokaz());
        if (pole)
            e->setFocus();
        KlawiszTrzymany(&lista.okno, Qt::Key(klawisz)).trzymaj();
        const int naciskow = KlawiszTrzymany::naciskow();
        if (pole) {
            QCOMPARE(e->text(), QString(naciskow, QLatin1Char(' ')));
            return;
        }
        QCOMPARE(lista.naciski[klawisz], naciskow);
        QCOMPARE(otwarc, klawisz == Qt::Key_Space ? 0 : naciskow);
    }

    // Space held in a box, while a button that is none of the hold's comes
    // up as its press is delivered: clicked by the box's edit on every
    // space, or by the mouse in the same batch of events as the press (a
    // button that takes no focus from a click, as a record window's). The
    // hold has pressed no button: each of its presses types a space.
    void obcyPrzycisk_data()
    {
        QTest::addColumn<bool>("mysz"); // the mouse, else the box's edit
        QTest::newRow("box's edit clicks it") << false;
        QTest::newRow("mouse click with the press") << true;
    }
    void obcyPrzycisk()
    {
        QFETCH(bool, mysz);
        QWidget okno;
        auto *uklad = new QVBoxLayout(&okno);
        auto *pole = new QLineEdit;
        auto *przelicz = new QPushButton(QStringLiteral("Przelicz"));
        przelicz->setFocusPolicy(Qt::TabFocus);
        uklad->addWidget(pole);
        uklad->addWidget(przelicz);
        const auto klikniec = liczKlikniecia(przelicz);
        if (!mysz)
            connect(pole, &QLineEdit::textChanged, przelicz, [przelicz] { przelicz->click(); });
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        pole->setFocus();
        // The press, and the click with it, handed on in one batch.
        klawiszWKolejce(&okno, QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "), czasKlawisza());
        if (mysz)
            klikWKolejce(przelicz);
        QCoreApplication::processEvents();
        QCOMPARE(*klikniec, 1);
        // The rest of the hold: its repeats and its release.
        KlawiszTrzymany(&okno, Qt::Key_Space, {}, KlawiszTrzymany::zwykle + 1).trzymaj();
        const int naciskow = KlawiszTrzymany::naciskow();
        QCOMPARE(pole->text(), QString(naciskow, QLatin1Char(' ')));
        QCOMPARE(*klikniec, mysz ? 1 : naciskow);
        QCOMPARE(okno.focusWidget(), pole);
    }

    // A hold whose repeats Qt flags, releases and presses alike, presses
    // nothing until its last release, which presses the button once.
    void oflagowanePowtorzenia_data()
    {
        QTest::addColumn<int>("klawisz");
        wierszeKlawiszy("button");
    }
    void oflagowanePowtorzenia()
    {
        QFETCH(int, klawisz);
        JedenPrzycisk okno = jedenPrzycisk("Start");
        QVERIFY(okno.pokaz());
        KlawiszTrzymany k(okno.okno.get(), Qt::Key(klawisz), {}, KlawiszTrzymany::oflagowane);
        while (k.krok())
            QCOMPARE(*okno.klikniec, 0);
        QCOMPARE(*okno.klikniec, 1);
    }

    // The button a key went down on, or its whole window, deleted while the
    // key is down: the rest of the hold presses nothing, neither the button
    // that takes the focus in its window nor one of the window under it.
    // The window deleted, else the button.
    void usunietyPodKlawiszem_data() { wierszeTakNie("calyOkno", "button deleted", "window deleted"); }
    void usunietyPodKlawiszem()
    {
        QFETCH(bool, calyOkno);
        QFETCH(int, klawisz);
        JedenPrzycisk pod = jedenPrzycisk("Start");
        QVERIFY(pod.pokaz());
        JedenPrzycisk okno = jedenPrzycisk("Usuń");
        auto *drugi = new QPushButton(QStringLiteral("Dalej"));
        okno.okno->layout()->addWidget(drugi);
        const auto drugiKlikniec = liczKlikniecia(drugi);
        QVERIFY(okno.pokaz());
        KlawiszTrzymany k(okno.okno.get(), Qt::Key(klawisz));
        QVERIFY(k.krok());
        QVERIFY(k.krok());
        if (calyOkno) {
            okno.okno.reset();
            pod.okno->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(pod.okno.get()));
            k.doOkna(pod.okno.get());
        } else {
            delete okno.przycisk;
            drugi->setFocus();
        }
        k.trzymaj();
        QCOMPARE(*pod.klikniec, 0);
        QCOMPARE(*drugiKlikniec, 0);
        if (calyOkno)
            return;
        // The button left takes the next press.
        klawisz_(okno.okno.get(), klawisz);
        QCOMPARE(*drugiKlikniec, 1);
    }

    // A grid keeps Tab for its cells; Ctrl+Tab and Ctrl+Shift+Tab leave it
    // for the controls before and after it, skipping what cannot take the
    // focus (disabled, hidden, or in a hidden frame); a cell being edited
    // goes in first, so that a button its edit enables takes the focus.
    void wyjscieZSiatki_data()
    {
        QTest::addColumn<bool>("edycja");  // a cell editor is open
        QTest::addColumn<bool>("dalej");   // Ctrl+Tab, else Ctrl+Shift+Tab
        QTest::addColumn<bool>("backtab"); // Ctrl+Shift+Tab comes as Backtab, as X11 gives it
        QTest::newRow("cell, Ctrl+Tab") << false << true << false;
        QTest::newRow("cell, Ctrl+Shift+Tab") << false << false << false;
        QTest::newRow("cell, Ctrl+Shift+Backtab") << false << false << true;
        QTest::newRow("cell editor, Ctrl+Tab") << true << true << false;
        QTest::newRow("cell editor, Ctrl+Shift+Backtab") << true << false << true;
    }
    void wyjscieZSiatki()
    {
        QFETCH(bool, edycja);
        QFETCH(bool, dalej);
        QFETCH(bool, backtab);
        QDialog okno;
        auto *uklad = new QVBoxLayout(&okno);
        auto *nazwa = new QLineEdit;
        auto *wylaczone = new QLineEdit;
        wylaczone->setEnabled(false);
        auto *ukryte = new QLineEdit;
        auto *ukryte2 = new QLineEdit;
        // Frames hidden as a whole once the window is up, the box in each not
        // hidden of its own.
        const auto ramka = [] {
            auto *r = new QFrame;
            (new QVBoxLayout(r))->addWidget(new QLineEdit);
            return r;
        };
        QFrame *ramkaPrzed = ramka(), *ramkaPo = ramka();
        auto *siatka = new QTableView;
        QStandardItemModel model(3, 3);
        siatka->setModel(&model);
        // Disabled until an edit, as a record window's OK is.
        auto *ok = new QPushButton(QStringLiteral("OK"));
        ok->setAutoDefault(false);
        ok->setFocusPolicy(Qt::TabFocus);
        ok->setEnabled(!edycja);
        connect(&model, &QStandardItemModel::dataChanged, ok, [ok] { ok->setEnabled(true); });
        for (QWidget *w :
             std::initializer_list<QWidget *>{nazwa, wylaczone, ukryte, ramkaPrzed, siatka, ramkaPo, ukryte2, ok})
            uklad->addWidget(w);
        ukryte->hide();
        ukryte2->hide();
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        ramkaPrzed->hide();
        ramkaPo->hide();
        siatka->setFocus();
        siatka->setCurrentIndex(model.index(2, 1));
        // Tab stays among the cells, also past the last one.
        klawisz_(&okno, Qt::Key_Tab);
        klawisz_(&okno, Qt::Key_Tab);
        QCOMPARE(okno.focusWidget(), siatka);
        QCOMPARE(siatka->currentIndex(), model.index(0, 0));
        if (edycja) {
            klawisz_(&okno, Qt::Key_F2);
            QVERIFY(okno.focusWidget() != siatka);
            QVERIFY(siatka->isAncestorOf(okno.focusWidget()));
            pisz(&okno, QStringLiteral("42"));
        }
        if (dalej)
            klawisz_(&okno, Qt::Key_Tab, Qt::ControlModifier);
        else
            klawisz_(&okno, backtab ? Qt::Key_Backtab : Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(okno.focusWidget(), dalej ? static_cast<QWidget *>(ok) : nazwa);
        if (edycja)
            QTRY_COMPARE(model.index(0, 0).data().toString(), QStringLiteral("42"));
        // And back into the grid the same way a Tab would.
        klawisz_(&okno, dalej ? Qt::Key_Backtab : Qt::Key_Tab, dalej ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(okno.focusWidget(), siatka);
    }

    // A Return held back during an exchange presses, when handed on, the
    // button that has the focus then: the same as with no exchange.
    void enterWstrzymany_data() { wierszeWymiany(); }
    void enterWstrzymany()
    {
        QFETCH(bool, wymiana);
        wstrzymajWejsciePodczasWymiany();
        QWidget okno;
        auto *uklad = new QVBoxLayout(&okno);
        auto *pole = new QLineEdit;
        auto *start = new QPushButton(QStringLiteral("Start"));
        uklad->addWidget(pole);
        uklad->addWidget(start);
        int klikniec = 0;
        connect(start, &QPushButton::clicked, [&] { ++klikniec; });
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        pole->setFocus();
        {
            const WymianaWiersza trwa(wymiana);
            klawisz_(&okno, Qt::Key_Tab);
            klawisz_(&okno, Qt::Key_Return);
            if (wymiana)
                QCOMPARE(klikniec, 0);
        }
        QTRY_COMPARE(klikniec, 1);
        QCOMPARE(okno.focusWidget(), start);
    }

private:
    // A button that is no auto-default one, and one that is, each with the
    // keys that press it.
    static void wierszeAutoDomyslnych() { wierszeTakNie("autoDomyslny", "button", "auto-default button"); }
    // A column `kolumna` and the keys that press a button: each key's rows
    // with the column false, named `nie`, then true, named `tak`.
    static void wierszeTakNie(const char *kolumna, const char *nie, const char *tak)
    {
        QTest::addColumn<bool>(kolumna);
        QTest::addColumn<int>("klawisz");
        wierszeKlawiszy(nie, [](QTestData &d) { d << false; });
        wierszeKlawiszy(tak, [](QTestData &d) { d << true; });
    }
    static void klawisz_(QWidget *okno, int k, Qt::KeyboardModifiers m = {}) { klawisz(okno, Qt::Key(k), m); }
};

QTEST_MAIN(TestKlawiaturaOkien)
#include "test_klawiatura_okien.moc"
