// The progress window under a real X server (its own Xvfb) with real mouse
// and key input (xdotool): a click on "Anuluj" must register while a modal
// dialog runs the transfer, and a key held down on it with X's own repeat
// presses it once; Return held on a record window's OK over a list grid
// closes the record and opens nothing from the grid. Offscreen QTest
// events bypass modality and the window system's key repeat and cannot
// show this. The waits handle events as they arrive, as the program's own
// event loop does, so that X's repeats come as they would to it. Exits
// with 77 (skipped) when Xvfb or xdotool is missing.
#include "komunikaty.h"
#include "okna_komunikatow.h"
#include "okno_modalne.h"
#include "pasek_postepu.h"
#include "siatka_listy.h"
#include "test_qt.h"
#include "wymiana.h"
#include "zegar.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString xdotool;

// Moves the pointer to a global position and clicks there.
bool kliknij(const QPoint &gdzie)
{
    // No --sync: it waits forever when the pointer is already there.
    return QProcess::execute(xdotool, {QStringLiteral("mousemove"), QString::number(gdzie.x()),
                                       QString::number(gdzie.y()), QStringLiteral("sleep"), QStringLiteral("0.05"),
                                       QStringLiteral("click"), QStringLiteral("1")}) == 0;
}

// The X window under a global position: the one on top there.
WId oknoPod(const QPoint &gdzie)
{
    QProcess p;
    p.start(xdotool, {QStringLiteral("mousemove"), QString::number(gdzie.x()), QString::number(gdzie.y()),
                      QStringLiteral("sleep"), QStringLiteral("0.05"), QStringLiteral("getmouselocation"),
                      QStringLiteral("--shell")});
    p.waitForFinished(10000);
    for (const QByteArray &w : p.readAllStandardOutput().split('\n'))
        if (w.startsWith("WINDOW="))
            return WId(w.mid(7).toULongLong());
    return 0;
}

QPoint srodek(const QWidget *w) { return w->mapToGlobal(w->rect().center()); }

// Runs the event loop until `warunek` holds, for at most `ms`, each event
// handled as it arrives. QTest::qWaitFor sleeps between batches, so the
// release and the press of a held key's repeat come in together and Qt
// flags every one.
bool czekajNa(const std::function<bool()> &warunek, int ms)
{
    QEventLoop petla;
    QTimer sprawdz;
    QObject::connect(&sprawdz, &QTimer::timeout, &petla, [&] {
        if (warunek())
            petla.quit();
    });
    sprawdz.start(5);
    QTimer::singleShot(ms, &petla, &QEventLoop::quit);
    if (!warunek())
        petla.exec();
    return warunek();
}

// Waits until the X server gives the keyboard to the widget's window. Qt
// takes a window for the active one before X has moved its input focus
// there, and a key pressed in between goes to the window before.
bool fokusX(QWidget *w)
{
    const WId okno = w->window()->winId();
    return czekajNa(
        [okno] {
            QProcess p;
            p.start(xdotool, {QStringLiteral("getwindowfocus")});
            return p.waitForFinished(10000) && p.readAllStandardOutput().trimmed().toULongLong() == okno;
        },
        20000);
}

// Sees the release of a key: xdotool sends one after the keys under test,
// and X delivers keys in order, so once it has come they all have.
class Znacznik : public QObject {
public:
    explicit Znacznik(Qt::Key k) : klawisz_(k) { qApp->installEventFilter(this); }
    bool widziany = false;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(e)->key() == klawisz_)
            widziany = true;
        return false;
    }

private:
    Qt::Key klawisz_;
};

// The xdotool command that holds a key down for 1.5 s, X repeating it from
// 660 ms on 25 times a second, then marks the end with F12.
QStringList trzymanie(const QString &klawisz)
{
    return {QStringLiteral("keydown"), klawisz, QStringLiteral("sleep"), QStringLiteral("1.5"),
            QStringLiteral("keyup"),   klawisz, QStringLiteral("key"),   QStringLiteral("F12")};
}

// Runs `akcja` inside the event loop of a modal dialog, like an editor's
// transfer runs inside its window's button handler.
void wOknieModalnym(const std::function<void()> &akcja)
{
    QDialog okno;
    okno.setWindowTitle(QStringLiteral("Edytor"));
    okno.setGeometry(40, 40, 600, 450);
    QTimer::singleShot(0, &okno, [&] {
        if (QTest::qWaitForWindowExposed(&okno, 20000))
            akcja();
        okno.accept();
    });
    okno.exec();
}

// The editor's loop: advance, poll `koniec` between records, for at most
// 30 s (the click may take long to arrive on a busy machine).
bool petlaDoAnulowania()
{
    TpasekPostepu &p = pasekPostepu();
    QElapsedTimer t;
    t.start();
    for (int i = 0; !p.koniec && t.elapsed() < 30000; ++i) {
        pokazPostep(i % 250, 250);
        QThread::msleep(20);
    }
    return p.koniec;
}

} // namespace

class TestPasekPostepuX11 : public TestQt {
    Q_OBJECT
    KomunikatyOkienne okienne_;

private slots:
    void initTestCase() { ustawKomunikaty(&okienne_); }
    void cleanupTestCase() { ustawKomunikaty(nullptr); }

    void anulujDzialaWOknieModalnym()
    {
        bool koniec = false;
        wOknieModalnym([&] {
            TpasekPostepu &p = pasekPostepu();
            p.koniec = false;
            pokazPostep(0, 250);
            QVERIFY(QTest::qWaitForWindowExposed(&p, 20000));
            QVERIFY(kliknij(srodek(p.SpeedButton1)));
            koniec = petlaDoAnulowania();
            p.hide();
        });
        QVERIFY(koniec);
    }

    // The pitfall itself: a plain tool window shown during exec() gets no
    // mouse input. Without this the test above would prove nothing.
    void zwykleOknoNarzedziZablokowane()
    {
        bool klikniety = false, wzorzec = false;
        wOknieModalnym([&] {
            QWidget narzedzie(nullptr, Qt::Tool);
            narzedzie.setGeometry(700, 100, 200, 80);
            QPushButton przycisk(QStringLiteral("Anuluj"), &narzedzie);
            przycisk.setGeometry(10, 10, 180, 60);
            QObject::connect(&przycisk, &QPushButton::clicked, [&] { klikniety = true; });
            narzedzie.show();
            QVERIFY(QTest::qWaitForWindowExposed(&narzedzie, 20000));
            // A button of the modal dialog itself takes a second click; X
            // delivers events in order, so once it has come the first one
            // has been dealt with.
            QPushButton naDialogu(QStringLiteral("wzorzec"), QApplication::activeModalWidget());
            naDialogu.setGeometry(10, 10, 180, 60);
            QObject::connect(&naDialogu, &QPushButton::clicked, [&] { wzorzec = true; });
            naDialogu.show();
            QVERIFY(QTest::qWaitForWindowExposed(naDialogu.window(), 20000));
            QVERIFY(kliknij(srodek(&przycisk)));
            QVERIFY(kliknij(srodek(&naDialogu)));
            QVERIFY(czekajNa([&] { return wzorzec; }, 30000));
        });
        QVERIFY(wzorzec);
        QVERIFY(!klikniety);
    }

    // During an exchange, whose wait processes messages in slices, real
    // clicks reach "Anuluj" at once; the editor's own buttons get theirs
    // when it is over.
    void anulujWTrakcieWymiany()
    {
        wstrzymajWejsciePodczasWymiany();
        int odczytow = 0;
        bool koniec = false;
        wOknieModalnym([&] {
            auto *edytor = QApplication::activeModalWidget();
            QPushButton odczyt(QStringLiteral("Odczyt"), edytor);
            odczyt.setGeometry(20, 20, 150, 40);
            QObject::connect(&odczyt, &QPushButton::clicked, [&] { ++odczytow; });
            odczyt.show();
            QVERIFY(QTest::qWaitForWindowExposed(edytor, 20000));
            // The exchange's wait, until "Anuluj" registers (at most 30 s).
            const auto czekajNaAnuluj = [](TpasekPostepu &p) {
                QElapsedTimer t;
                t.start();
                while (!p.koniec && t.elapsed() < 30000) {
                    QThread::msleep(10);
                    ozywOkna();
                }
            };
            TpasekPostepu &p = pasekPostepu();
            p.koniec = false;
            {
                // The click on "Odczyt" reaches the program inside the
                // exchange once a round trip to the X server has come back,
                // and waits for its end; the one on "Anuluj" goes to the
                // progress window shown after it.
                const TrwaWymiana trwa;
                QVERIFY(kliknij(srodek(&odczyt)));
                QGuiApplication::sync();
                QCOMPARE(odczytow, 0);
                pokazPostep(0, 1);
                QVERIFY(QTest::qWaitForWindowExposed(&p, 20000));
                QVERIFY(kliknij(srodek(p.SpeedButton1)));
                czekajNaAnuluj(p);
            }
            koniec = p.koniec;
            QCOMPARE(odczytow, 0);
            p.hide();
            QVERIFY(czekajNa([&] { return odczytow == 1; }, 30000));
            QVERIFY(kliknij(srodek(&odczyt)));
            QVERIFY(czekajNa([&] { return odczytow == 2; }, 30000));
        });
        QVERIFY(koniec);
        QCOMPARE(odczytow, 2);
    }

    // Return or Space held down on the focused "Anuluj" for a second and a
    // half, X repeating it from 660 ms on 25 times a second, presses it
    // once.
    void anulujTrzymanymKlawiszem_data()
    {
        QTest::addColumn<QString>("klawisz");
        QTest::newRow("Return") << "Return";
        QTest::newRow("Space") << "space";
    }
    void anulujTrzymanymKlawiszem()
    {
        QFETCH(QString, klawisz);
        const Znacznik koniec(Qt::Key_F12);
        int klikniec = 0;
        TpasekPostepu &p = pasekPostepu();
        const QMetaObject::Connection c = connect(p.SpeedButton1, &QPushButton::clicked, [&] { ++klikniec; });
        wOknieModalnym([&] {
            p.koniec = false;
            pokazPostep(0, 10);
            QVERIFY(QTest::qWaitForWindowExposed(&p, 20000));
            p.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&p, 20000));
            QVERIFY(fokusX(&p));
            p.SpeedButton1->setFocus();
            QProcess x;
            x.start(xdotool, trzymanie(klawisz));
            QVERIFY(czekajNa([&] { return koniec.widziany; }, 30000));
            x.waitForFinished(10000);
            p.hide();
        });
        disconnect(c);
        QCOMPARE(klikniec, 1);
    }

    // A list whose grid opens a record window on Return, as the section
    // lists do; Return held 1.5 s on the record's OK closes it, once, and
    // the rest of the hold, which comes to the grid, opens no record.
    void trzymanyNadSiatka()
    {
        const Znacznik koniec(Qt::Key_F12);
        int otwarc = 0, klikniec = 0;
        bool zamkniety = false;
        QProcess x;
        // Only the first record is held on; any other closes at once.
        SiatkaListy lista([&] {
            QDialog r(&lista.okno);
            r.setGeometry(100, 100, 300, 150);
            QPushButton *ok = rekordListy(r);
            connect(ok, &QPushButton::clicked, [&] { ++klikniec; });
            // The list takes the keyboard back as soon as the record goes, as
            // a window manager gives it; this X server runs none.
            connect(&r, &QDialog::finished, &lista.okno, [&] { lista.okno.activateWindow(); });
            const bool pierwszy = ++otwarc == 1;
            // No record outstays the test's deadline.
            QTimer::singleShot(30000, &r, &QDialog::reject);
            QTimer::singleShot(0, &r, [&, pierwszy, ok] {
                if (!pierwszy || !QTest::qWaitForWindowActive(&r, 20000) || !fokusX(&r))
                    return r.reject();
                ok->setFocus();
                x.start(xdotool, trzymanie(QStringLiteral("Return")));
            });
            zamkniety = r.exec() == QDialog::Accepted;
        });
        lista.okno.setGeometry(40, 40, 600, 450);
        QVERIFY(lista.pokaz());
        QVERIFY(QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("Return")}) == 0);
        const bool doKonca = czekajNa([&] { return koniec.widziany; }, 30000);
        x.waitForFinished(10000);
        QCOMPARE(otwarc, 1);
        QVERIFY(doKonca);
        QVERIFY(zamkniety);
        QCOMPARE(klikniec, 1);
    }

    // A message box raised during the transfer is above the progress
    // window and takes the click; "Anuluj" keeps working afterwards.
    void komunikatNadOknemPostepu()
    {
        bool zamkniety = false, koniecPoKomunikacie = true, koniec = false, naWierzchu = false;
        QWidget *wlasciciel = nullptr;
        wOknieModalnym([&] {
            TpasekPostepu &p = pasekPostepu();
            p.koniec = false;
            pokazPostep(0, 250);
            QVERIFY(QTest::qWaitForWindowExposed(&p, 20000));
            gdyOknoModalne<QMessageBox>([&](QMessageBox *box) {
                QVERIFY(QTest::qWaitForWindowExposed(box, 20000));
                wlasciciel = box->parentWidget();
                // Where the two overlap, the box is the window on top.
                const QRect wspolne = QRect(p.mapToGlobal(QPoint(0, 0)), p.size())
                                          .intersected(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()));
                naWierzchu = !wspolne.isEmpty() && oknoPod(wspolne.center()) == box->winId();
                kliknij(srodek(box->button(QMessageBox::Ok)));
            });
            pokazBlad(QStringLiteral("Brak komunikacji"));
            zamkniety = true;
            koniecPoKomunikacie = p.koniec;
            QVERIFY(kliknij(srodek(p.SpeedButton1)));
            koniec = petlaDoAnulowania();
            p.hide();
        });
        QCOMPARE(wlasciciel, &pasekPostepu());
        QVERIFY(naWierzchu);
        QVERIFY(zamkniety);
        QVERIFY(!koniecPoKomunikacie);
        QVERIFY(koniec);
    }
};

// Starts Xvfb on a free display; returns its pid, or 0.
static pid_t uruchomXvfb(const QString &xvfb, QString &ekran)
{
    int rura[2];
    if (pipe(rura) != 0)
        return 0;
    const pid_t pid = fork();
    if (pid == 0) {
        close(rura[0]);
        const int nul = open("/dev/null", O_WRONLY);
        if (nul >= 0) {
            dup2(nul, 1);
            dup2(nul, 2);
        }
        const std::string fd = std::to_string(rura[1]);
        const QByteArray program = xvfb.toLocal8Bit();
        execl(program.constData(), program.constData(), "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
              "-nolisten", "tcp", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(rura[1]);
    std::string numer;
    pollfd p{rura[0], POLLIN, 0};
    while (pid > 0 && poll(&p, 1, 15000) > 0) {
        char c;
        if (read(rura[0], &c, 1) != 1 || c == '\n')
            break;
        numer += c;
    }
    close(rura[0]);
    if (pid <= 0)
        return 0;
    if (numer.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return 0;
    }
    ekran = QStringLiteral(":") + QString::fromStdString(numer);
    return pid;
}

// libdbus, loaded by the xcb platform, keeps one block to the end; with the
// sanitizers on that is not our leak.
extern "C" const char *__lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char **argv)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty()) {
        std::fprintf(stderr, "SKIP: Xvfb or xdotool is not installed\n");
        return 77;
    }
    QString ekran;
    const pid_t serwer = uruchomXvfb(xvfb, ekran);
    if (!serwer) {
        std::fprintf(stderr, "FAIL: Xvfb did not start\n");
        return 1;
    }
    qputenv("DISPLAY", ekran.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int wynik;
    {
        QApplication app(argc, argv);
        TestPasekPostepuX11 test;
        wynik = QTest::qExec(&test, argc, argv);
    }
    kill(serwer, SIGTERM);
    waitpid(serwer, nullptr, 0);
    return wynik;
}

#include "test_pasek_postepu_x11.moc"
