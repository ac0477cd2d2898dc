/*
 * Tests the three number edit boxes, TIntEdit, TFloatEdit and TFloatPrecEdit, through their
 * setters, through characters typed as key events, through arrow keys and through focus loss. The
 * checks cover the range and its bounds, the default value, text that is no number, numbers beyond
 * the type, digits cut at the precision, the change signal, steps that saturate, and the key
 * filter with its beep. Liczaca replaces the beep with a counter, wpisz types text character by
 * character, and opusc sends the focus loss that makes a box correct its text.
 */
#include "edycja_liczb.h"
#include "test_qt.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// Counts the beeps instead of sounding them.
template <class Baza>
class Liczaca : public Baza {
public:
    // Goes up once for each refused character in filtrKlawiszy: "-12a3" refuses only the 'a', so
    // it ends at 1.
    int piski = 0;

protected:
    // Overrides the widget's beep, so refused keys make no sound and can be counted.
    void pisk() override { ++piski; }
};

// Types into the box one character at a time, sending only key presses with key code 0 and the
// character as text, so that each character passes the box's key filter as typing would.
void wpisz(QLineEdit &e, const QString &tekst)
{
    e.clear();
    for (QChar c : tekst) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&e, &k);
    }
}

// Sends the focus-out event straight to the widget, so the correction on leaving runs without the
// widget being shown or focused.
void opusc(QWidget &w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&w, &e);
}

} // namespace

class TestEdycjaLiczb : public TestQt {
    Q_OBJECT

private slots:
    // With both bounds at 0 the range is off, so a fresh box takes -123456 and -1e9 unchanged.
    void poUtworzeniu()
    {
        TIntEdit i;
        TFloatEdit f;
        TFloatPrecEdit p;
        QCOMPARE(i.text(), QString("0"));
        QCOMPARE(f.text(), QString("0"));
        QCOMPARE(p.text(), QString("0"));
        QCOMPARE(p.Precision(), 1);
        QVERIFY(f.IncludeBounds());
        // The range is off while both bounds are 0: negatives too.
        i.setValue(-123456);
        QCOMPARE(i.text(), QString("-123456"));
        f.setValue(-1e9);
        QCOMPARE(f.Value(), -1e9);
    }

    void zakresCalkowitych_data()
    {
        QTest::addColumn<int>("wpisana");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("above") << 12000 << "9999";
        QTest::newRow("below") << -5 << "0";
        QTest::newRow("inside") << 17 << "17";
        QTest::newRow("max bound") << 9999 << "9999";
    }
    // With the range 0..9999, 12000 reads "9999" and -5 reads "0": values are clamped to the
    // nearest bound, and the bound itself is kept.
    void zakresCalkowitych()
    {
        QFETCH(int, wpisana);
        TIntEdit e;
        e.setMinValue(0);
        e.setMaxValue(9999);
        e.setValue(wpisana);
        QTEST(e.text(), "tekst");
    }

    void granicePominiete_data()
    {
        QTest::addColumn<double>("wpisana");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("upper bound") << 10.0 << "5";
        QTest::newRow("below") << -1.0 << "5";
        QTest::newRow("lower bound") << 0.0 << "5";
        QTest::newRow("inside") << 9.5 << "9,5";
    }
    // The minimum is left at 0. With bounds excluded, 10, 0 and -1 all give the text "5" here,
    // while 9.5 is kept. Box z keeps its bounds included and clamps instead, for example qBound(0,
    // -1, 10) gives 0.
    void granicePominiete()
    {
        QFETCH(double, wpisana);
        TFloatEdit e;
        e.setMaxValue(10);
        e.setIncludeBounds(false);
        e.setValue(wpisana);
        QTEST(e.text(), "tekst");

        TFloatEdit z;
        z.setMaxValue(10);
        z.setValue(wpisana);
        // The comma in "9,5" above is the decimal separator that these tests expect.
        QCOMPARE(z.Value(), qBound(0.0, wpisana, 10.0));
    }

    // Empty text reads as the default but stays empty on leaving. Raising the minimum to 20 pulls
    // the default up to 20 and writes "20" into the empty box.
    void pustyTekstIWartoscDomyslna()
    {
        TIntEdit e;
        e.setMaxValue(100);
        e.setDefaultValue(7);
        e.setText(QString());
        QCOMPARE(e.Value(), 7);
        QCOMPARE(e.text(), QString());
        opusc(e);
        QCOMPARE(e.text(), QString());
        e.setMinValue(20);
        QCOMPARE(e.text(), QString("20"));
        QCOMPARE(e.DefaultValue(), 20);

        TFloatEdit f;
        f.setMaxValue(10);
        f.setDefaultValue(2.5);
        f.setText(QString());
        QCOMPARE(f.Value(), 2.5);
        f.setMinValue(3);
        QCOMPARE(f.text(), QString("3"));
    }

    // A default outside the range is refused and stays 0, and widening the range later does not
    // restore it. A default inside the range is clamped when the range narrows: 50 becomes 30.
    void domyslnaPozaZakresemPominieta()
    {
        TIntEdit e;
        e.setMaxValue(10);
        e.setDefaultValue(50);
        QCOMPARE(e.DefaultValue(), 0);
        e.setMaxValue(100);
        QCOMPARE(e.DefaultValue(), 0);
        e.setDefaultValue(50);
        QCOMPARE(e.DefaultValue(), 50);
        // A narrower range pulls the default in.
        e.setMaxValue(30);
        QCOMPARE(e.DefaultValue(), 30);
    }

    // Texts that are no numbers read as DefaultValue and never throw;
    // leaving the box writes that value.
    void tekstNieBedacyLiczba_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("minus") << "-";
        QTest::newRow("plus") << "+";
        QTest::newRow("1-2") << "1-2";
        QTest::newRow("pasted") << "dwanaście";
        QTest::newRow("two separators") << "1,2,3";
        QTest::newRow("inf") << "inf";
        QTest::newRow("nan") << "nan";
    }
    // Each non-number reads as the default while the text is left as typed. Leaving the box writes
    // the default in its own format, 4.5 as "4,5".
    void tekstNieBedacyLiczba()
    {
        QFETCH(QString, tekst);
        TIntEdit i;
        i.setMaxValue(100);
        i.setDefaultValue(42);
        i.setText(tekst);
        QCOMPARE(i.Value(), 42);
        QCOMPARE(i.text(), tekst);
        opusc(i);
        QCOMPARE(i.text(), QString("42"));

        TFloatPrecEdit f;
        f.setMaxValue(100);
        f.setDefaultValue(4.5);
        f.setText(tekst);
        QCOMPARE(f.Value(), 4.5);
        QCOMPARE(f.text(), tekst); // left alone while typing
        opusc(f);
        QCOMPARE(f.text(), QString("4,5"));
    }

    // A number of any length is a number: beyond the type it reads as the
    // type's nearest end, which the range takes to its nearest bound, with
    // the range off the type's end; a tiny one is 0. Never the default.
    void liczbaPozaTypem_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("calkowita");       // range off
        QTest::addColumn<int>("calkowitaZakres"); // range -50..100
        QTest::addColumn<double>("ulamek");       // range off
        QTest::addColumn<double>("ulamekZakres"); // range -50..100
        const int imax = INT_MAX, imin = INT_MIN;
        const double dmax = std::numeric_limits<double>::max();
        QTest::newRow("150") << "150" << 150 << 100 << 150.0 << 100.0;
        QTest::newRow("2^31") << "2147483648" << imax << 100 << 2147483648.0 << 100.0;
        QTest::newRow("-2^31") << "-2147483648" << imin << -50 << -2147483648.0 << -50.0;
        QTest::newRow("-2^31-1") << "-2147483649" << imin << -50 << -2147483649.0 << -50.0;
        QTest::newRow("11 digits") << "99999999999" << imax << 100 << 99999999999.0 << 100.0;
        QTest::newRow("40 digits, +") << "+" + QString(40, '9') << imax << 100 << 1e40 << 100.0;
        QTest::newRow("40 digits, -") << "-" + QString(40, '9') << imin << -50 << -1e40 << -50.0;
        QTest::newRow("400 digits") << QString(400, '9') << imax << 100 << dmax << 100.0;
        // No whole number for TIntEdit: its default.
        QTest::newRow("-400 digits, decimals") << "-" + QString(400, '9') + ",25" << 7 << 7 << -dmax << -50.0;
        QTest::newRow("leading zeros") << QString(400, '0') + "7" << 7 << 7 << 7.0 << 7.0;
        QTest::newRow("too small for a double") << "-0," + QString(400, '0') + "1" << 7 << 7 << 0.0 << 0.0;
        // The exponent form: no whole number for TIntEdit.
        QTest::newRow("1,5e2") << "1,5e2" << 7 << 7 << 150.0 << 100.0;
        QTest::newRow("1e400") << "1e400" << 7 << 7 << dmax << 100.0;
        QTest::newRow("-1,5e400") << "-1,5e400" << 7 << 7 << -dmax << -50.0;
        QTest::newRow("1E+400") << "1E+400" << 7 << 7 << dmax << 100.0;
        QTest::newRow("0,0001e310") << "0,0001e310" << 7 << 7 << 1e306 << 100.0;
        QTest::newRow("exponent beyond 64 bits") << "2e" + QString(30, '9') << 7 << 7 << dmax << 100.0;
        QTest::newRow("1e-400") << "1e-400" << 7 << 7 << 0.0 << 0.0;
        QTest::newRow("-1000e-402") << "-1000e-402" << 7 << 7 << 0.0 << 0.0;
        QTest::newRow("0e400") << "0e400" << 7 << 7 << 0.0 << 0.0;
        QTest::newRow("text after the exponent") << "1e400x" << 7 << 7 << 7.0 << 7.0;
        QTest::newRow("1e") << "1e" << 7 << 7 << 7.0 << 7.0;
    }
    // The generic lambda runs the same checks on all three box types. First it reads with the
    // range off and a default of 7. Then, with the range -50..100, it compares wartoscWZakresie
    // with the value that remains after leaving. For example, "2147483648" gives INT_MAX and then
    // 100 in TIntEdit.
    void liczbaPozaTypem()
    {
        QFETCH(QString, tekst);
        QFETCH(double, ulamek);
        const auto sprawdz = [&](auto &e, auto oczekiwana, auto wZakresie) {
            e.setDefaultValue(7);
            e.setText(tekst);
            QCOMPARE(e.Value(), oczekiwana);
            // The maximum is set before the minimum, so the range goes from off to 0..100 and then
            // to -50..100.
            e.setMaxValue(100);
            e.setMinValue(-50);
            e.setText(tekst);
            QCOMPARE(e.wartoscWZakresie(), wZakresie);
            opusc(e);
            QCOMPARE(e.Value(), wZakresie);
        };
        TIntEdit i;
        QFETCH(int, calkowita);
        QFETCH(int, calkowitaZakres);
        sprawdz(i, calkowita, calkowitaZakres);
        QFETCH(double, ulamekZakres);
        TFloatEdit f;
        sprawdz(f, ulamek, ulamekZakres);
        TFloatPrecEdit p;
        sprawdz(p, ulamek, ulamekZakres);
    }

    void precyzjaTnieNaCyfrach_data()
    {
        QTest::addColumn<int>("precyzja");
        QTest::addColumn<QString>("wpisany");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("12,34 p1") << 1 << "12,34"
                                  << "12,3";
        QTest::newRow("12,30 stays") << 1 << "12,30"
                                     << "12,30";
        QTest::newRow("12,3 stays") << 1 << "12,3"
                                    << "12,3";
        QTest::newRow("0,29 p2 stays") << 2 << "0,29"
                                       << "0,29";
        QTest::newRow("0,299 p2") << 2 << "0,299"
                                  << "0,29";
        QTest::newRow("1,005 p2") << 2 << "1,005"
                                  << "1";
        QTest::newRow("-0,77 p1") << 1 << "-0,77"
                                  << "-0,7";
        QTest::newRow("-0,01 p1") << 1 << "-0,01"
                                  << "0";
        QTest::newRow("4,56789 p4") << 4 << "4,56789"
                                    << "4,5678";
        QTest::newRow("12,3001 p1") << 1 << "12,3001"
                                    << "12,3";
    }
    // Digits past the precision are cut, not rounded: "0,299" at precision 2 becomes "0,29", and
    // "1,005" becomes "1" with no trailing zeros. "12,30" keeps its text because its value already
    // equals the cut value 12,3. The cursor stays at the end of the text.
    void precyzjaTnieNaCyfrach()
    {
        QFETCH(int, precyzja);
        QFETCH(QString, wpisany);
        TFloatPrecEdit e;
        e.setPrecision(precyzja);
        wpisz(e, wpisany);
        QTEST(e.text(), "tekst");
        QCOMPARE(e.cursorPosition(), int(e.text().size()));
    }

    // Lowering the precision cuts the text already shown, so "3,1415" becomes "3,14". The
    // precisions 0 and 5 are ignored, so the precision stays 2. 0.29 keeps both its text and its
    // exact value, so the cut does not lose a digit to binary representation.
    void precyzjaPrzyZapisieIUstawieniu()
    {
        TFloatPrecEdit e;
        e.setValue(-0.77);
        QCOMPARE(e.text(), QString("-0,7"));
        e.setPrecision(4);
        e.setValue(3.14159);
        QCOMPARE(e.text(), QString("3,1415"));
        e.setPrecision(2);
        QCOMPARE(e.text(), QString("3,14"));
        e.setPrecision(0);
        e.setPrecision(5);
        QCOMPARE(e.Precision(), 2);
        e.setValue(0.29);
        QCOMPARE(e.text(), QString("0,29"));
        QCOMPARE(e.Value(), 0.29);
    }

    // zmiana fires once per setText, after the cut: the handler sees "12,3", not "12,34".
    void zmianaRazNaZmiane()
    {
        TFloatPrecEdit e;
        QStringList teksty;
        connect(&e, &EdycjaLiczby::zmiana, &e, [&] { teksty << e.text(); });
        e.setText("12,34");
        QCOMPARE(teksty, QStringList{"12,3"});
        e.setText("7");
        QCOMPARE(teksty, QStringList({"12,3", "7"}));
        TIntEdit i;
        QSignalSpy zmiany(&i, &EdycjaLiczby::zmiana);
        i.setValue(5);
        QCOMPARE(zmiany.count(), 1);
    }

    // Up adds the step and Shift+Down subtracts it. The result is clamped to the range, so 5 + 10
    // becomes 12.
    void strzalki()
    {
        TIntEdit e;
        e.setIncrement(10);
        e.setValue(5);
        QTest::keyClick(&e, Qt::Key_Up);
        QCOMPARE(e.text(), QString("15"));
        QTest::keyClick(&e, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(e.text(), QString("5"));
        e.setMinValue(0);
        e.setMaxValue(12);
        QTest::keyClick(&e, Qt::Key_Up);
        QCOMPARE(e.text(), QString("12"));

        // With no step the text is only put into its plain form.
        TIntEdit n;
        n.setText(" 007");
        QTest::keyClick(&n, Qt::Key_Up);
        QCOMPARE(n.text(), QString("7"));

        TFloatEdit f;
        f.setIncrement(0.5);
        f.setValue(1);
        QTest::keyClick(&f, Qt::Key_Down);
        QCOMPARE(f.text(), QString("0,5"));
    }

    // Steps saturate at the type's ends. With a step of INT_MIN, Up from -1 stops at INT_MIN, and
    // Down from 0 would be 0 - INT_MIN, past INT_MAX, so it stops at INT_MAX. Adding the largest
    // double to itself stays finite.
    void strzalkiNasycaja()
    {
        TIntEdit e;
        e.setIncrement(1000);
        e.setValue(INT_MAX - 1);
        QTest::keyClick(&e, Qt::Key_Up);
        QCOMPARE(e.Value(), INT_MAX);
        e.setValue(INT_MIN + 5);
        QTest::keyClick(&e, Qt::Key_Down);
        QCOMPARE(e.Value(), INT_MIN);
        e.setIncrement(INT_MIN);
        e.setValue(-1);
        QTest::keyClick(&e, Qt::Key_Up);
        QCOMPARE(e.Value(), INT_MIN);
        e.setValue(0);
        QTest::keyClick(&e, Qt::Key_Down);
        QCOMPARE(e.Value(), INT_MAX);

        TFloatEdit f;
        const double maks = std::numeric_limits<double>::max();
        f.setIncrement(maks);
        f.setValue(maks);
        QTest::keyClick(&f, Qt::Key_Up);
        QCOMPARE(f.Value(), maks);
        QVERIFY(std::isfinite(f.Value()));
    }

    // TIntEdit refuses letters, the comma and "ł". TFloatEdit, with the comma as separator,
    // refuses 'e' and '.'.
    void filtrKlawiszy()
    {
        Liczaca<TIntEdit> i;
        wpisz(i, "-12a3");
        QCOMPARE(i.text(), QString("-123"));
        QCOMPARE(i.piski, 1);
        wpisz(i, "4,5");
        QCOMPARE(i.text(), QString("45"));
        QCOMPARE(i.piski, 2);
        wpisz(i, QStringLiteral("ł1"));
        QCOMPARE(i.text(), QString("1"));
        QCOMPARE(i.piski, 3);

        Liczaca<TFloatEdit> f;
        wpisz(f, "1,5e3");
        QCOMPARE(f.text(), QString("1,53"));
        QCOMPARE(f.piski, 1);
        wpisz(f, "2.5");
        QCOMPARE(f.text(), QString("25"));
        QCOMPARE(f.piski, 2);

        // Where the point is the separator, the comma is refused.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // QLocale::setDefault is process-wide, so the English locale stays in force for the slots
        // run after this one. opuszczeniePoprawia, which follows, types only whole numbers.
        wpisz(f, "2.5,");
        QCOMPARE(f.text(), QString("2.5"));
        QCOMPARE(f.piski, 3);
        QCOMPARE(f.Value(), 2.5);

        // Control keys pass (backspace).
        QTest::keyClick(&f, Qt::Key_Backspace);
        QCOMPARE(f.text(), QString("2."));
        QCOMPARE(f.piski, 3);
    }

    // Until the box is left, the text is the value, even outside the range. Leaving clamps 300 to
    // 247 and writes "+08" as "8".
    void opuszczeniePoprawia()
    {
        TIntEdit e;
        e.setMinValue(1);
        e.setMaxValue(247);
        e.setText("300");
        QCOMPARE(e.Value(), 300); // the text is the value until corrected
        opusc(e);
        QCOMPARE(e.text(), QString("247"));
        e.setText("+08");
        opusc(e);
        QCOMPARE(e.text(), QString("8"));
    }
};

// The moc include below is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TestEdycjaLiczb)
#include "test_edycja_liczb.moc"
