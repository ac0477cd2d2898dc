// The main window against the simulator on a pty and on loopback TCP/IP:
// the connection record, the port list, the serial link's settings, the
// connection test, the automatic reading that fills the current-state frame
// and the lock command at closing.
#include "edycja_liczb.h"
#include "enumeracje.h"
#include "komunikacja.h"
#include "komunikaty_skrypt.h"
#include "lan.h"
#include "odczyt_automatyczny.h"
#include "okno_glowne.h"
#include "operacja.h"
#include "polaczenie.h"
#include "port_qt.h"
#include "powtorz.h"
#include "przycisk_plaski.h"
#include "sciezki.h"
#include "sprawdzenie_polaczenia.h"
#include "symulator_pty.h"
#include "symulator_tcp.h"
#include "test_qt.h"
#include "wejscie_okna.h"
#include "wymiana.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <utility>

using R = RodzajKomunikatu;

namespace {

// The colour the label draws its text with, read from the WindowText role of its palette. The
// tests compare it with the green of "OK" and the red of "ERR".
QColor kolor(const QLabel *l) { return l->palette().color(QPalette::WindowText); }

// The G 0x09 lock command among the frames the simulator received.
int ileBlokad(const SymulatorPty &pty)
{
    int n = 0;
    // A frame counts when its second byte is 'G' and its third is 0x09. Frames of two bytes or
    // fewer are skipped, so at(2) stays in range.
    for (const QByteArray &r : pty.ramki())
        if (r.size() > 2 && r.at(1) == 'G' && uint8_t(r.at(2)) == 0x09)
            ++n;
    return n;
}

} // namespace

class TestPolaczenie : public TestQt {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<KomunikatySkrypt> komunikaty;
    std::unique_ptr<ZegarTestowy> zegar;
    std::unique_ptr<SterownikSym> sterownik;
    std::unique_ptr<PlanUsterek> usterki;
    std::unique_ptr<SymulatorPty> pty;
    std::unique_ptr<TFkomunikacja> lacze;
    std::unique_ptr<SymulatorTcp> tcp;
    std::unique_ptr<TFormLan> lan;

    void zapiszIni(const QByteArray &b) const
    {
        // The file goes into the temporary program directory set in przedTestem, so each test sees
        // only the keys it writes. Every test writes it before calling okno().
        QFile f(dir->filePath("ustawienia.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // COM1 is the simulator's pty, chosen, at 115200 baud, address 1;
    // `inne` comes first and wins over these.
    void iniZSymulatorem(const QByteArray &inne = {}) const
    {
        // Example: with inne "IntEditAdres=5\n" the file reads
        // "[Parametry]\nIntEditAdres=5\nCOM1Device=<pty path>\nComboBoxPort=0\n".
        zapiszIni("[Parametry]\n" + inne + "COM1Device=" + pty->sciezka().toUtf8() + "\nComboBoxPort=0\n");
    }
    std::unique_ptr<TForm1> okno()
    {
        // The device lister returns no devices, so port names come only from the settings keys and
        // never from the machine's real serial ports.
        auto o = std::make_unique<TForm1>();
        o->listaUrzadzen = [] { return QStringList(); };
        o->show();
        return o;
    }
    // TCP/IP to the simulator's network front with its serial number.
    void iniZSymulatoremTcp(const QByteArray &inne = {}) const
    {
        // As in iniZSymulatorem, the keys of inne come before connectionType=1, SN=123456 and the
        // simulator's address. testPolaczeniaTcp relies on a duplicate SN given in inne being the
        // one that is read.
        zapiszIni("[Parametry]\n" + inne + "connectionType=1\nSN=123456\nIpAddress=" + tcp->adres().toUtf8() + "\n");
    }
    // A supported controller whose clock runs with the PC's.
    void sterownikKvor(uint32_t wersja = 2116, uint16_t protokol = 4)
    {
        // Sets the type "kvor350", the given firmware version and protocol, state 1 and the PC's
        // current time. The tests read these back, so version 2116 with protocol 4 shows as "2.116
        // (4)".
        sterownik->zmien([&](StanSterownika &s) {
            s.typ = "kvor350";
            s.odczyty.wersja = wersja;
            s.odczyty.wersjaProtokolu = protokol;
            s.odczyty.stan = 1;
            s.zegar = QDateTime::currentDateTime();
        });
    }

protected:
    void przedTestem() override
    {
        // A fresh temporary directory per test becomes the program directory, so no test's
        // settings file reaches the next test.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        ustawKatalogProgramu(dir->path());
        komunikaty = std::make_unique<KomunikatySkrypt>();
        zegar = std::make_unique<ZegarTestowy>();
        sterownik = std::make_unique<SterownikSym>();
        usterki = std::make_unique<PlanUsterek>();
        // Both simulators share one controller state and one fault plan. A change made through
        // sterownik or usterki therefore shows on the pty and on TCP alike.
        pty = std::make_unique<SymulatorPty>(*sterownik, *usterki);
        QString blad;
        QVERIFY2(pty->uruchom(&blad), qPrintable(blad));
        // The link uses a Qt serial port on the pty, and its own device lister is empty like the
        // window's. ustawFkomunikacja installs it for the shell's operations until poTescie clears
        // it.
        lacze = std::make_unique<TFkomunikacja>(std::make_unique<PortQt>());
        lacze->porty().ustawListeUrzadzen([] { return QStringList(); });
        ustawFkomunikacja(lacze.get());
        tcp = std::make_unique<SymulatorTcp>(*sterownik, *usterki);
        // The TCP simulator listens on a free address for portLan, and iniZSymulatoremTcp writes
        // that address into the settings.
        QVERIFY2(tcp->uruchomNaWolnymAdresie(portLan, &blad), qPrintable(blad));
        lan = std::make_unique<TFormLan>();
        ustawFormLan(lan.get());
    }
    void poTescie() override
    {
        // Teardown runs in reverse order: the installed form and link are unset before their
        // objects are destroyed, and each simulator is stopped before it is freed.
        ustawFormLan(nullptr);
        lan.reset();
        tcp->zatrzymaj();
        tcp.reset();
        ustawFkomunikacja(nullptr);
        lacze.reset();
        pty->zatrzymaj();
        pty.reset();
        usterki.reset();
        sterownik.reset();
        zegar.reset();
        komunikaty.reset();
        ustawKatalogProgramu(QString());
        dir.reset();
        // Globals a test may change are put back to their starting values; the tests expect 3
        // tries and 1000 ms at the start.
        iloscPowtorzen = 3;
        timeoutStand = 1000;
        IleSleep = 5;
        TransmisjaNT = false;
    }

private slots:
    void rekordPolaczenia_data()
    {
        QTest::addColumn<int>("zakladka");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("predkosc");
        QTest::addColumn<int>("kod");
        // Each row gives the tab (0 serial, 1 TCP/IP), the port index, the baud index and the
        // expected baud code. Index 0 gives code 6, index 1 gives 8 and index 2 gives 12, and a
        // missing index (-1) also gives 12.
        QTest::newRow("RS-485, 9600") << 0 << 4 << 0 << 6;
        QTest::newRow("RS-485, 19200") << 0 << 0 << 1 << 8;
        QTest::newRow("RS-485, 115200") << 0 << 254 << 2 << 12;
        QTest::newRow("no baud rate") << 0 << 3 << -1 << 12;
        QTest::newRow("no port") << 0 << -1 << 2 << 12;
        QTest::newRow("TCP/IP") << 1 << 2 << 1 << 8;
    }
    void rekordPolaczenia()
    {
        QFETCH(int, zakladka);
        QFETCH(int, port);
        QFETCH(int, predkosc);
        auto o = okno();
        // The controls are set directly, without typing, and the record is then taken with
        // wezUstawieniaSterownika.
        o->pg_transmisjaRodzaj->setCurrentIndex(zakladka);
        o->ComboBoxPort->setCurrentIndex(port);
        o->ComboBoxPredkosc->setCurrentIndex(predkosc);
        o->IntEditAdres->setValue(247);
        o->se_numerSeryjny->setValue(123456);
        o->adresIp->setText("127.0.0.1");
        TUstawieniaSterownika u;
        u.stanSterownika = 7;
        u.Busy = true;
        u.EthernetPassword = "x";
        u.ParametryTransmisji.IlePowtorzen = 9;
        o->wezUstawieniaSterownika(u, true);
        // Both transports are filled whatever tab is chosen: LAN_ACTIVE follows the tab, while the
        // serial number and IP address are copied even on the serial tab.
        QCOMPARE(u.conectType, zakladka == 1 ? tct_ethernet : tct_rs485);
        QCOMPARE(u.lan.LAN_ACTIVE, zakladka);
        QCOMPARE(u.lan.NUMER_SERYJNY, 123456);
        QCOMPARE(u.lan.LAN_IP, QString("127.0.0.1"));
        // The TCP/IP tries (3) and timeout (700) are fixed values, taken neither from the controls
        // nor from the caller's record.
        QCOMPARE(u.lan.count, 3);
        QCOMPARE(u.lan.timeout, 700);
        QCOMPARE(u.adresRS, 247);
        QCOMPARE(u.ParametryTransmisji.port, port);
        QTEST(u.ParametryTransmisji.predkosc, "kod");
        // The caller's IlePowtorzen of 9 is replaced by 2, and the read timeout is set to 350 ms.
        QCOMPARE(u.ParametryTransmisji.IlePowtorzen, 2);
        QCOMPARE(u.ParametryTransmisji.ReadTotalTimeoutConstant, 350);
        // What the window does not own stays the caller's.
        QCOMPARE(u.stanSterownika, 7);
        QVERIFY(u.Busy);
        QCOMPARE(u.EthernetPassword, QString("x"));
        // Taking the record sends nothing to the controller.
        QVERIFY(pty->ramki().empty());
    }

    // The bus address typed and not yet left goes, and is kept in the
    // settings file at closing, as the box will show it once left: a number
    // beyond its range, however long, as that end.
    void adresWpisany_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("adres");
        // The typed text and the address the box settles on: "300" and an 11-digit number both
        // become the upper end 247, and a number below the 32-bit range becomes 0.
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("300") << "300" << 247;
        QTest::newRow("11 digits") << "99999999999" << 247;
        QTest::newRow("below 32 bits") << "-2147483649" << 0;
    }
    void adresWpisany()
    {
        QFETCH(QString, tekst);
        auto o = okno();
        QVERIFY(QTest::qWaitForWindowActive(o.get()));
        o->pg_transmisjaRodzaj->setCurrentIndex(0);
        klik(o->IntEditAdres);
        QTRY_COMPARE(o->focusWidget(), o->IntEditAdres);
        // Ctrl+A selects the box's text, so the typed text replaces it.
        klawisz(o.get(), Qt::Key_A, Qt::ControlModifier);
        pisz(o.get(), tekst);
        QCOMPARE(o->IntEditAdres->text(), tekst);
        TUstawieniaSterownika u;
        // Taken while the focus is still in the box, before the box has been left.
        o->wezUstawieniaSterownika(u, true);
        QTEST(u.adresRS, "adres");
        // Tab leaves the box, and its text then shows the clamped value that was already taken.
        klawisz(o.get(), Qt::Key_Tab);
        QCOMPARE(o->IntEditAdres->text(), QString::number(u.adresRS));
        klik(o->IntEditAdres);
        QTRY_COMPARE(o->focusWidget(), o->IntEditAdres);
        klawisz(o.get(), Qt::Key_A, Qt::ControlModifier);
        // The text is typed again without leaving the box, so the closing must store the value
        // from an unfinished entry.
        pisz(o.get(), tekst);
        QVERIFY(o->close());
        QFile ini(dir->filePath("ustawienia.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray zapisane = ini.readAll();
        // The file is read back as the closing wrote it, with CRLF line ends, and must hold the
        // clamped address under its own key.
        QVERIFY2(zapisane.contains("\r\nIntEditAdres=" + QByteArray::number(u.adresRS) + "\r\n"), zapisane.constData());
    }

    // Each "COM<n>" shows the device it opens: a settings key first, then
    // the system's devices in their order.
    void listaPortow()
    {
        // Only COM3 has a settings key, so COM1 and COM2 take the system's devices.
        zapiszIni("[Parametry]\nCOM3Device=/dev/ttyRS485\n");
        TForm1 o;
        o.listaUrzadzen = [] { return QStringList{"/dev/ttyS0", "/dev/ttyUSB1", "/dev/ttyUSB0"}; };
        o.show();
        // 255 entries, COM1 to COM255, whatever the number of devices.
        QCOMPARE(o.ComboBoxPort->count(), 255);
        // The expected names show the given list is not used in its own order: ttyUSB0 goes to
        // COM1 though it is listed after ttyUSB1, and ttyS0 appears at none of COM1 to COM4.
        QCOMPARE(o.ComboBoxPort->itemText(0), QString("COM1 (/dev/ttyUSB0)"));
        QCOMPARE(o.ComboBoxPort->itemText(1), QString("COM2 (/dev/ttyUSB1)"));
        QCOMPARE(o.ComboBoxPort->itemText(2), QString("COM3 (/dev/ttyRS485)"));
        QCOMPARE(o.ComboBoxPort->itemText(3), QString("COM4"));
        QCOMPARE(o.ComboBoxPort->itemText(254), QString("COM255"));
        // An adapter plugged in later shows when the list opens.
        o.listaUrzadzen = [] { return QStringList{"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyUSB1"}; };
        // Opening the list calls the lister again, so the newly listed ttyACM0 takes COM1.
        o.ComboBoxPort->showPopup();
        QCOMPARE(o.ComboBoxPort->itemText(0), QString("COM1 (/dev/ttyACM0)"));
        QCOMPARE(o.ComboBoxPort->itemText(3), QString("COM4"));
        o.ComboBoxPort->hidePopup();
        // The link opens the same device for the same key.
        QCOMPARE(lacze->porty().urzadzenie(2), QString("/dev/ttyRS485"));
    }

    void ustawieniaLaczaPrzekazane()
    {
        // The COMnMinusOffset keys map to 0-based UjemneOfesty entries: COM2 is [1] and COM16 is
        // [15]. COM1 has no key and stays false.
        zapiszIni("[Parametry]\nCOM2MinusOffset=1\nCOM16MinusOffset=1\nTransmisjaNT=1\nIleSleep=7\n"
                  "timeoutStand=800\n");
        auto o = okno();
        QVERIFY(!lacze->UjemneOfesty[0]);
        QVERIFY(lacze->UjemneOfesty[1]);
        QVERIFY(lacze->UjemneOfesty[15]);
        QVERIFY(TransmisjaNT);
        // The IleSleep and timeoutStand values from the file replace the globals once the window
        // exists, and poTescie puts them back.
        QCOMPARE(IleSleep, 7);
        QCOMPARE(timeoutStand, 800);
    }

    void testPolaczeniaOk()
    {
        iniZSymulatorem();
        sterownikKvor();
        auto o = okno();
        // The starter timer is stopped so that the click below makes the only exchange; it is
        // expected to be running again afterwards.
        o->TimerStarter->stop();
        QVERIFY(o->Aol_Test->Enab());
        // A real mouse click on the button, where the other tests call Aol_TestClick directly.
        QTest::mouseClick(o->Aol_Test, Qt::LeftButton);
        QVERIFY(o->L_ok->isVisible());
        QCOMPARE(o->L_ok->text(), QString("OK"));
        QCOMPARE(kolor(o->L_ok), QColor(0, 255, 0));
        QVERIFY(komunikaty->pokazane.empty());
        // At least 100 ms of waiting is recorded by the test clock.
        QVERIFY(zegar->przespane >= 100);
        // Everything back as it was, the clearing and the restart armed.
        QCOMPARE(o->Aol_Test->Caption(), QString("Test połączenia"));
        QVERIFY(o->Aol_Test->Enab());
        // The test's own tries and timeout are back at the program-wide 3 and 1000.
        QCOMPARE(iloscPowtorzen, 3);
        QCOMPARE(timeoutStand, 1000);
        QVERIFY(o->TimerStarter->isActive());
        QVERIFY(o->Timer1->isActive());
        // Timer1 clears the result after 4000 ms; the test triggers it below by calling its slot.
        QCOMPARE(o->Timer1->interval(), 4000);
        QVERIFY(!o->TimerAutomat->isActive());
        // After the test the read timeout is 200 ms, while the automatic reading leaves 500 (see
        // odczytWypelniaRamke).
        QCOMPARE(o->ustawieniaGlowne.ParametryTransmisji.ReadTotalTimeoutConstant, 200);
        // The type and then the lock state were asked.
        QCOMPARE(pty->ramki().size(), size_t(2));
        QCOMPARE(pty->ramki()[0].at(1), 'F');
        QCOMPARE(pty->ramki()[1].at(1), 'G');

        // 4 s later the result is cleared.
        o->projekt.daneProjektu.ns = 5;
        o->Timer1Timer();
        QVERIFY(!o->L_ok->isVisible());
        QVERIFY(!o->Timer1->isActive());
        QCOMPARE(o->projekt.daneProjektu.ns, 0);
    }

    void testPolaczeniaZBlokada()
    {
        iniZSymulatorem();
        sterownikKvor();
        sterownik->zmien([](StanSterownika &s) { s.zablokowany = true; });
        auto o = okno();
        // The message script expects exactly this warning, and pusty then confirms that it was
        // shown.
        komunikaty->oczekuj(R::Ostrzezenie,
                            "Połączono ze sterownikiem: Kvor 350\nUWAGA: włączona blokada transmisji ustawień!");
        o->Aol_TestClick();
        QVERIFY(komunikaty->pusty());
        QCOMPARE(o->L_ok->text(), QString("OK"));
    }

    void testPolaczeniaErr_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("typ");
        QTest::addColumn<QString>("komunikat");
        // Each row changes one thing: address 5 where the simulator has address 1, a type that
        // differs only in case, a type with a suffix, or no port chosen. Only the last shows a
        // message, and that message is an error.
        QTest::newRow("another address") << QByteArray("IntEditAdres=5\n") << QByteArray("kvor350") << QString();
        QTest::newRow("another controller") << QByteArray() << QByteArray("kVOR350") << QString();
        QTest::newRow("another model") << QByteArray() << QByteArray("kvor350X2") << QString();
        QTest::newRow("no port") << QByteArray("ComboBoxPort=-1\n") << QByteArray("kvor350")
                                 << QString("Nie wybrano portu szeregowego.");
    }
    void testPolaczeniaErr()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, typ);
        QFETCH(QString, komunikat);
        iniZSymulatorem(ini);
        sterownikKvor();
        sterownik->zmien([&](StanSterownika &s) { s.typ = typ; });
        auto o = okno();
        if (!komunikat.isEmpty())
            komunikaty->oczekuj(R::Blad, komunikat);
        o->Aol_TestClick();
        QVERIFY(komunikaty->pusty());
        // Even on failure the label shows a red "ERR", the globals are restored and the clearing
        // timer is armed.
        QVERIFY(o->L_ok->isVisible());
        QCOMPARE(o->L_ok->text(), QString("ERR"));
        QCOMPARE(kolor(o->L_ok), QColor(255, 0, 0));
        QCOMPARE(iloscPowtorzen, 3);
        QCOMPARE(timeoutStand, 1000);
        QVERIFY(o->Timer1->isActive());
        QVERIFY(o->Aol_Test->Enab());
    }

    void odczytWypelniaRamke()
    {
        iniZSymulatorem();
        sterownikKvor(2116, 4);
        auto o = okno();
        TFrameBiezaceOdczyty &r = *o->FrameBiezaceOdczyty1;
        // Called directly rather than through the timer, so neither the foreground check nor
        // AutoRead applies.
        o->CzytajAutomatycznie();
        QVERIFY(r.isVisible());
        // The name and the serial number are separated by two spaces. The number 123456 comes from
        // the simulator, since the pty settings hold no SN.
        QCOMPARE(r.l_nazwa->text(), QString("Kvor 350  S/N: 123456"));
        QVERIFY(!r.nieobslugiwane());
        // Version 2116 shows as 2.116, followed by protocol 4 in brackets.
        QCOMPARE(r.L_wersja->text(), QString("2.116 (4)"));
        QVERIFY(!r.L_wersjaInfo->isVisible());
        QCOMPARE(r.L_info->text(), listaStanSterownika(1));
        QVERIFY(!r.dtBlad());
        // Only the current year is matched, which keeps the check independent of the date format.
        QVERIFY2(r.L_dt->text().contains(QString::number(QDate::currentDate().year())), qPrintable(r.L_dt->text()));
        QCOMPARE(o->projekt.daneProjektu.ns, 123456);
        QCOMPARE(o->projekt.daneProjektu.firmware, QString("2.116"));
        // The automatic reading leaves the read timeout at 500 ms, while the globals stay at 3 and
        // 1000.
        QCOMPARE(o->ustawieniaGlowne.ParametryTransmisji.ReadTotalTimeoutConstant, 500);
        QCOMPARE(iloscPowtorzen, 3);
        QCOMPARE(timeoutStand, 1000);
        QVERIFY(komunikaty->pokazane.empty());
    }

    void odczytInnegoSterownika()
    {
        iniZSymulatorem();
        sterownikKvor(2115, 3);
        sterownik->zmien([](StanSterownika &s) {
            // A variant type, a clock 6 minutes behind and serial number 60001. The frame still
            // names Kvor 350 but marks it unsupported, offers 2.116 against 2.115 and flags the
            // clock.
            s.typ = "kvor350X7";
            s.zegar = QDateTime::currentDateTime().addSecs(-6 * 60);
            s.numerSeryjny = 60001;
        });
        auto o = okno();
        TFrameBiezaceOdczyty &r = *o->FrameBiezaceOdczyty1;
        o->CzytajAutomatycznie();
        QVERIFY(r.isVisible());
        QCOMPARE(r.l_nazwa->text(), QString("Kvor 350  S/N: 60001"));
        QVERIFY(r.nieobslugiwane());
        QVERIFY(r.L_nazwaInfo->isVisible());
        QCOMPARE(r.L_wersja->text(), QString("2.115 (3)"));
        QCOMPARE(r.L_wersjaInfo->text(), QString("Dostępna wersja:2.116"));
        QVERIFY(r.dtBlad());
    }

    // A locked controller shows the indicator; in "Start" and "Edycja" it
    // keeps its last value without asking.
    void wskaznikBlokady()
    {
        iniZSymulatorem();
        sterownikKvor();
        sterownik->zmien([](StanSterownika &s) { s.zablokowany = true; });
        auto o = okno();
        TFrameBiezaceOdczyty &r = *o->FrameBiezaceOdczyty1;
        o->CzytajAutomatycznie();
        // The lock read sets the indicator and the state text.
        QVERIFY(r.BlokadaTransmisji());
        QCOMPARE(r.L_info->text(), QString("Blokada transmisji"));

        sterownik->zmien([](StanSterownika &s) {
            s.zablokowany = false;
            // In the Start state the controller's lock is cleared, yet the indicator keeps showing
            // locked because the reading does not ask for it.
            s.odczyty.stan = OdczytySym::stanStart;
        });
        pty->wyczyscRamki();
        o->CzytajAutomatycznie();
        QVERIFY(r.BlokadaTransmisji());
        // No G 0x07 frame was sent, so the lock state was not queried in Start.
        for (const QByteArray &f : pty->ramki())
            QVERIFY(!(f.at(1) == 'G' && uint8_t(f.at(2)) == 0x07));

        // Back in state 1 the lock is asked for again, and the indicator follows the cleared lock.
        sterownik->zmien([](StanSterownika &s) { s.odczyty.stan = 1; });
        o->CzytajAutomatycznie();
        QVERIFY(!r.BlokadaTransmisji());
        QCOMPARE(r.L_info->text(), listaStanSterownika(1));
    }

    void nieudanyOdczytUkrywaRamke_data()
    {
        QTest::addColumn<QByteArray>("ini");
        // Address 9 gets no reply, and ComboBoxPort=7 names COM8, a port with no device behind it.
        QTest::newRow("no reply") << QByteArray("IntEditAdres=9\n");
        QTest::newRow("no port") << QByteArray("ComboBoxPort=-1\n");
        QTest::newRow("port not there") << QByteArray("ComboBoxPort=7\n");
    }
    void nieudanyOdczytUkrywaRamke()
    {
        QFETCH(QByteArray, ini);
        iniZSymulatorem(ini);
        sterownikKvor();
        auto o = okno();
        // The frame is shown first so that hiding it can be seen as the reading's effect. A failed
        // reading shows no message.
        o->FrameBiezaceOdczyty1->setHide(false);
        o->CzytajAutomatycznie();
        QVERIFY(o->FrameBiezaceOdczyty1->isHidden());
        QVERIFY(komunikaty->pokazane.empty());
        QCOMPARE(iloscPowtorzen, 3);
        QCOMPARE(timeoutStand, 1000);
    }

    // Through the timer: the reading runs only while the conditions hold.
    void timerCzytaTylkoGdyWolno()
    {
        // AutoRead=1 turns on the timer reading, and naPierwszymPlanie replaces the window's
        // foreground check with a local flag.
        iniZSymulatorem("AutoRead=1\n");
        sterownikKvor();
        auto o = okno();
        bool zPrzodu = true;
        o->naPierwszymPlanie = [&] { return zPrzodu; };
        o->TimerStarterTimer();

        {
            // While a TOperacja lives on the window, a tick reads nothing and the frame stays
            // hidden.
            const TOperacja operacja(o.get());
            o->TimerAutomatTimer();
            QVERIFY(pty->ramki().empty());
            QVERIFY(o->FrameBiezaceOdczyty1->isHidden());
        }

        zPrzodu = false;
        // In the background a tick sends no frames.
        o->TimerAutomatTimer();
        QVERIFY(pty->ramki().empty());

        zPrzodu = true;
        // With every condition met, the tick reads and shows the frame as active.
        o->TimerAutomatTimer();
        QVERIFY(!pty->ramki().empty());
        QVERIFY(o->FrameBiezaceOdczyty1->isVisible());
        QVERIFY(o->FrameBiezaceOdczyty1->active());

        zPrzodu = false;
        pty->wyczyscRamki();
        // Going back to the background keeps the frame visible but inactive, and nothing is sent.
        o->TimerAutomatTimer();
        QVERIFY(pty->ramki().empty());
        QVERIFY(!o->FrameBiezaceOdczyty1->active());
        QVERIFY(o->FrameBiezaceOdczyty1->isVisible());
    }

    void testPolaczeniaTcp_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("odmowa");
        QTest::addColumn<QString>("wynik"); // empty: no result shown
        QTest::addColumn<QString>("ostrzezenie");
        // Serial numbers 59999 and 300001 are refused, and so is the IP address 0.0.0.0. These
        // cases stop with a warning before any frame is sent, and no result is shown.
        QTest::newRow("OK") << QByteArray() << false << "OK" << QString();
        QTest::newRow("another serial number") << QByteArray("SN=123457\n") << false << "ERR" << QString();
        QTest::newRow("connection refused") << QByteArray() << true << "ERR" << QString();
        QTest::newRow("serial number too low")
            << QByteArray("SN=59999\n") << false << QString() << "Wpisz poprawny numer seryjny!";
        QTest::newRow("serial number too high")
            << QByteArray("SN=300001\n") << false << QString() << "Wpisz poprawny numer seryjny!";
        QTest::newRow("no address") << QByteArray("IpAddress=0.0.0.0\n") << false << QString()
                                    << "Wpisz poprawny adres IP";
    }
    void testPolaczeniaTcp()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, odmowa);
        QFETCH(QString, wynik);
        QFETCH(QString, ostrzezenie);
        iniZSymulatoremTcp(ini);
        sterownikKvor();
        if (odmowa)
            tcp->ustawTryb(SymulatorTcp::Tryb::Odmowa);
        auto o = okno();
        if (!ostrzezenie.isEmpty())
            komunikaty->oczekuj(R::Ostrzezenie, ostrzezenie);
        o->Aol_TestClick();
        QVERIFY(komunikaty->pusty());
        QCOMPARE(o->L_ok->isVisible(), !wynik.isEmpty());
        if (!wynik.isEmpty())
            QCOMPARE(o->L_ok->text(), wynik);
        if (wynik == "OK") {
            // The type through the serial-number query, then the lock state.
            QCOMPARE(tcp->ramki().size(), size_t(2));
            // TCP frames carry 5 bytes ahead of the command, so bytes 5 and 6 hold the command
            // letter and 0x07.
            QCOMPARE(tcp->ramki()[0].mid(5, 2), QByteArray("F\x07"));
            QCOMPARE(tcp->ramki()[1].mid(5, 2), QByteArray("G\x07"));
        }
        if (!ostrzezenie.isEmpty())
            QVERIFY(tcp->ramki().empty());
        // Every case ends with no LAN operation in progress, and the serial simulator never sees
        // any traffic.
        QVERIFY(!lan->inProgress());
        QVERIFY(o->Timer1->isActive());
        QVERIFY(o->Aol_Test->Enab());
        QVERIFY(pty->ramki().empty());
    }

    // A record that names neither transport: no operation of the shell
    // sends anything on either. Each fails, the reads that may speak with
    // "Brak komunikacji"; the connection test shows "ERR" and the
    // automatic reading hides the frame.
    void nieznaneLacze()
    {
        iniZSymulatoremTcp();
        sterownikKvor();
        auto o = okno();
        TUstawieniaSterownika u;
        o->wezUstawieniaSterownika(u, true);
        // LAN_ACTIVE 2 is neither 0 (serial) nor 1 (TCP/IP), as rekordPolaczenia shows for the two
        // tabs.
        u.lan.LAN_ACTIVE = 2;
        QString typ;
        TOdczyty odczyty{};
        int ns = 0;
        bool blokada = false;
        // Exactly two errors are expected, from the type read and the readings read. The
        // serial-number and lock reads below add none, as the final count of 2 shows.
        komunikaty->oczekuj(R::Blad, "Brak komunikacji").oczekuj(R::Blad, "Brak komunikacji");
        QVERIFY(!czytajTypSterownika(false, typ, u));
        QVERIFY(!czytajOdczyty(false, odczyty, u, false));
        QVERIFY(komunikaty->pusty());
        QVERIFY(!czytajNumerSeryjny(false, ns, u));
        QVERIFY(!czytajBlokade(blokada, u));
        // wyslijBlokade reports the failure with a nonzero result.
        QVERIFY(wyslijBlokade(u) != 0);

        const TWynikTestuPolaczenia test = sprawdzPolaczenie(u);
        QVERIFY(test.wykonany && !test.ok);
        // pokazWynikTestu shows this failure like any failed test, as a red "ERR".
        pokazWynikTestu(*o->L_ok, test);
        QVERIFY(o->L_ok->isVisible());
        QCOMPARE(o->L_ok->text(), QString("ERR"));
        QCOMPARE(kolor(o->L_ok), QColor(255, 0, 0));

        TFrameBiezaceOdczyty &r = *o->FrameBiezaceOdczyty1;
        r.setHide(false);
        // With no transport, the automatic reading hides the frame.
        odczytajAutomatycznie(r, u, o->projekt.daneProjektu);
        QVERIFY(r.isHidden());

        QCOMPARE(int(komunikaty->pokazane.size()), 2);
        QVERIFY(pty->ramki().empty());
        QVERIFY(tcp->ramki().empty());
    }

    // Over TCP/IP the serial number is the typed one and every controller
    // that answers counts as supported.
    void odczytPrzezTcp()
    {
        iniZSymulatoremTcp("SN=200000\n");
        sterownikKvor(2116, 4);
        sterownik->zmien([](StanSterownika &s) {
            s.numerSeryjny = 200000;
            // Type "inny" would be unsupported on the serial line, yet over TCP/IP the frame names
            // Kvor 350 and marks it supported.
            s.typ = "inny";
        });
        auto o = okno();
        TFrameBiezaceOdczyty &r = *o->FrameBiezaceOdczyty1;
        o->CzytajAutomatycznie();
        QVERIFY(r.isVisible());
        QCOMPARE(r.l_nazwa->text(), QString("Kvor 350  S/N: 200000"));
        QVERIFY(!r.nieobslugiwane());
        QCOMPARE(r.L_wersja->text(), QString("2.116 (4)"));
        QCOMPARE(o->projekt.daneProjektu.ns, 200000);
        QVERIFY(!lan->inProgress());
        QVERIFY(pty->ramki().empty());

        // A failed lock-state read counts as a failed step over TCP/IP.
        usterki->dodaj('G', 0x07, Usterka{RodzajUsterki::BrakOdpowiedzi}, PlanUsterek::zawsze);
        // Every G 0x07 request now goes unanswered, so the step fails and hides the frame without
        // a message.
        o->CzytajAutomatycznie();
        QVERIFY(r.isHidden());
        QVERIFY(komunikaty->pokazane.empty());
    }

    // No reading starts while a TCP/IP operation is in progress.
    void odczytCzekaNaLan()
    {
        iniZSymulatoremTcp("AutoRead=1\n");
        sterownikKvor();
        auto o = okno();
        o->naPierwszymPlanie = [] { return true; };
        o->TimerStarterTimer();
        TUstawieniaSterownika u;
        o->wezUstawieniaSterownika(u, true);
        std::unique_ptr<IKlientTcp> strumien;
        // make_START opens a TCP/IP operation by hand, and zajety reports it as busy until
        // make_END.
        QCOMPARE(lan->make_START(strumien, u), 0);
        QVERIFY(zajety());
        // The simulator counts the connection once its thread has taken it.
        QTRY_COMPARE_WITH_TIMEOUT(tcp->polaczen(), 1, 10000);
        // The count before the tick. An unchanged count after it shows that the tick opened no
        // connection.
        const int polaczen = tcp->polaczen();
        o->TimerAutomatTimer();
        QCOMPARE(tcp->polaczen(), polaczen);
        QVERIFY(o->FrameBiezaceOdczyty1->isHidden());
        QCOMPARE(lan->make_END(strumien), 0);
        QVERIFY(!zajety());
        o->TimerAutomatTimer();
        // Once the operation has ended, the next tick connects and shows the frame.
        QVERIFY(tcp->polaczen() > polaczen);
        QVERIFY(o->FrameBiezaceOdczyty1->isVisible());
    }

    // The adapter unplugged and plugged back at the same path: the test
    // after the loss fails, the one after the return passes again.
    void testPoPowrocieAdaptera()
    {
        const QString dowiazanie = dir->filePath("ttyKVOR");
        // wskaz points the link at a new target, removing the old link first because QFile::link
        // fails when the name already exists.
        const auto wskaz = [&](const QString &cel) {
            QFile::remove(dowiazanie);
            return QFile::link(cel, dowiazanie);
        };
        QVERIFY(wskaz(pty->sciezka()));
        // The settings name the link rather than the pty, so the device path stays the same across
        // restarts.
        zapiszIni("[Parametry]\nCOM1Device=" + dowiazanie.toUtf8() + "\nComboBoxPort=0\n");
        sterownikKvor();
        auto o = okno();
        o->Aol_TestClick();
        QCOMPARE(o->L_ok->text(), QString("OK"));

        // Unplugged, the device goes and its link with it. A link left
        // behind could lead to a stranger: the freed pty number goes to the
        // next pty any process opens.
        pty->zatrzymaj();
        QVERIFY(QFile::remove(dowiazanie));
        o->Aol_TestClick();
        QCOMPARE(o->L_ok->text(), QString("ERR"));

        QString blad;
        // The restarted pty may have another path, so the link is pointed at it again.
        QVERIFY2(pty->uruchom(&blad), qPrintable(blad));
        QVERIFY(wskaz(pty->sciezka()));
        o->Aol_TestClick();
        QCOMPARE(o->L_ok->text(), QString("OK"));
        QVERIFY(komunikaty->pokazane.empty());
    }

    // The automatic reading's one try and 500 ms go with its own calls: the
    // program-wide settings stay as they are while its messages run.
    void odczytZWlasnymiProbami()
    {
        iniZSymulatorem();
        sterownikKvor();
        // Every F 0x07 request goes unanswered, so the reading fails.
        usterki->dodaj('F', 0x07, Usterka{RodzajUsterki::BrakOdpowiedzi}, PlanUsterek::zawsze);
        auto o = okno();
        bool globalneBezZmian = true;
        int przetworzenia = 0;
        // Checked at each event-processing step of the exchange: the globals must stay at 3 and
        // 1000 throughout.
        zegar->naPrzetworz = [&] {
            ++przetworzenia;
            globalneBezZmian = globalneBezZmian && iloscPowtorzen == 3 && timeoutStand == 1000;
        };
        o->CzytajAutomatycznie();
        zegar->naPrzetworz = nullptr;
        QVERIFY(przetworzenia > 0);
        QVERIFY(globalneBezZmian);
        QVERIFY(o->FrameBiezaceOdczyty1->isHidden());
        int numerow = 0;
        // Counts the F 0x07 frames; exactly one means the reading tried only once.
        for (const QByteArray &r : pty->ramki())
            numerow += r.at(1) == 'F' && r.at(2) == 0x07;
        QCOMPARE(numerow, 1);
        // The reading's own 500 ms read time is what the link holds afterwards.
        QCOMPARE(lacze->czasOdczytu(), 500);
    }

    // Ticks that come while an exchange waits (its waits run the timers)
    // are skipped, never nested on the port; the timers go on afterwards.
    void tykniecieWTrakcieWymiany()
    {
        iniZSymulatorem("AutoRead=1\n");
        sterownikKvor();
        auto o = okno();
        int odczytow = 0;
        // The reading is replaced by a counter, so ticks are counted without making exchanges of
        // their own.
        o->CzytajAutomatycznie = [&] { ++odczytow; };
        o->naPierwszymPlanie = [] { return true; };
        o->TimerStarterTimer();
        // Intervals of 20 ms let several ticks fall within the 300 ms read time.
        o->TimerAutomat->setInterval(20);
        int tykniec = 0;
        connect(o->TimerAutomat, &QTimer::timeout, this, [&] { ++tykniec; });
        o->L_ok->show();
        o->Timer1->setInterval(20);
        o->Timer1->start();
        // The test clock now processes events during its waits, which is how timer ticks arrive
        // during an exchange.
        zegar->przetwarzajZdarzenia = true;

        // One F 0x01 request goes unanswered, so with a 300 ms read time the exchange waits that
        // time out.
        usterki->dodaj('F', 0x01, Usterka{RodzajUsterki::BrakOdpowiedzi});
        lacze->ustawCzasOdczytu(300);
        TUstawieniaSterownika u;
        o->wezUstawieniaSterownika(u, true);
        TOdczyty odczyty{};
        QVERIFY(!czytajOdczyty(true, odczyty, u, false));
        // At least 3 ticks came during the wait, yet none started a reading and Timer1 did not
        // clear the result.
        QVERIFY(tykniec >= 3);
        QCOMPARE(odczytow, 0);
        QVERIFY(o->L_ok->isVisible());
        QVERIFY(o->Timer1->isActive());

        // After the exchange the skipped work runs: a reading starts and Timer1 hides the result.
        QTRY_VERIFY(odczytow > 0);
        QTRY_VERIFY(!o->L_ok->isVisible());
        QVERIFY(!o->Timer1->isActive());
        zegar->przetwarzajZdarzenia = false;
    }

    // Closing the window in the middle of an exchange waits for its end;
    // then the lock command goes and the window closes.
    void zamkniecieWTrakcieWymiany()
    {
        iniZSymulatorem();
        sterownikKvor();
        auto o = okno();
        // bylaBlokada true makes the closing send the lock command, as blokadaPrzyZamknieciu
        // shows.
        o->lockService.bylaBlokada = true;
        zegar->przetwarzajZdarzenia = true;
        usterki->dodaj('F', 0x01, Usterka{RodzajUsterki::BrakOdpowiedzi});
        lacze->ustawCzasOdczytu(300);
        TUstawieniaSterownika u;
        o->wezUstawieniaSterownika(u, true);
        bool zamykano = false;
        zegar->naPrzetworz = [&] {
            // Only the first processing step tries to close, and that close is refused while the
            // exchange runs.
            if (!std::exchange(zamykano, true))
                QVERIFY(!o->close());
        };
        TOdczyty odczyty{};
        QVERIFY(!czytajOdczyty(true, odczyty, u, false));
        zegar->naPrzetworz = nullptr;
        QVERIFY(zamykano);
        QVERIFY(o->isVisible());
        // No lock has been sent yet, because it waits for the exchange to end.
        QCOMPARE(ileBlokad(*pty), 0);

        // The deferred closing completes after the exchange ends, and then the lock frame goes out
        // as the last frame on the port.
        QTRY_VERIFY(!o->isVisible());
        zegar->przetwarzajZdarzenia = false;
        QVERIFY(pty->czekajNaBezczynnosc(3000));
        QCOMPARE(ileBlokad(*pty), 1);
        QCOMPARE(pty->ramki().back().at(1), 'G');
        QVERIFY(komunikaty->pokazane.empty());
    }

    void blokadaPrzyZamknieciu_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("bylaBlokada");
        QTest::addColumn<int>("blokady");
        // Expected lock commands: one when unlocked in this run, none when never unlocked, and two
        // frames counted for a silent controller. None go out without a port or over TCP/IP, where
        // the TCP simulator also sees no frame.
        QTest::newRow("unlocked in this run") << QByteArray() << true << 1;
        QTest::newRow("never unlocked") << QByteArray() << false << 0;
        QTest::newRow("controller silent") << QByteArray("IntEditAdres=9\n") << true << 2;
        QTest::newRow("no port") << QByteArray("ComboBoxPort=-1\n") << true << 0;
        QTest::newRow("TCP/IP") << QByteArray("connectionType=1\n") << true << 0;
    }
    void blokadaPrzyZamknieciu()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, bylaBlokada);
        iniZSymulatorem(ini);
        sterownikKvor();
        auto o = okno();
        o->lockService.bylaBlokada = bylaBlokada;
        // Even a cancelled closing sends it.
        o->projekt.bylazmianaProjektu = true;
        // The save question is answered with -1, which cancels the closing.
        komunikaty->oczekuj(R::PytanieTakNieAnuluj, "Zapisać zmiany?", -1);
        QVERIFY(!o->close());
        QVERIFY(komunikaty->pusty());
        // Waits for the port to go idle, so that every lock frame is counted.
        QVERIFY(pty->czekajNaBezczynnosc(10000));
        QTEST(ileBlokad(*pty), "blokady");
        QVERIFY(tcp->ramki().empty());
        o->projekt.bylazmianaProjektu = false;
        // With no changes the second closing succeeds without asking, and the one message shown
        // stays the earlier question.
        QVERIFY(o->close());
        QCOMPARE(komunikaty->pokazane.size(), size_t(1));
    }
};

QTEST_MAIN(TestPolaczenie)
#include "test_polaczenie.moc"
