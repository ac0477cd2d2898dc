/*
 * Reads and writes the numbers behind the edit boxes. A value goes out through a type's setValue,
 * which applies ClampValue and rewrites the text. It comes back through Value, which parses the
 * text on each read. When a conversion fails only because the number is too large or too small,
 * znakLiczby tells which end it lies beyond. Every textChanged reaches the virtual poZmianie, so
 * TFloatPrecEdit can cut the decimals before zmiana is raised.
 */
#include "edycja_liczb.h"

#include "nazwy.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

// Only the order of magnitude is worked out, never the value, so any count of digits or size of
// exponent is handled: "1e2" gives 1, "-0,5" gives 0, and "1e" or "1,2,3" give nothing.
std::optional<int> znakLiczby(const QString &t, QChar kropka)
{
    constexpr qint64 granica = qint64(1) << 40; // beyond any double's exponent
    qsizetype i = 0;
    int znak = 1;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        znak = t[i++] == u'-' ? -1 : 1;
    // Where the first digit that is not 0 stands: its place among the
    // integer digits (from 1) or, after the separator, minus its place
    // among the decimals.
    bool cyfra = false, poKropce = false;
    std::optional<qint64> pierwsza;
    qint64 calkowitych = 0, ulamkowych = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            cyfra = true;
            if (poKropce)
                ++ulamkowych;
            else
                calkowitych = std::min(calkowitych + 1, granica);
            if (c != u'0' && !pierwsza)
                pierwsza = poKropce ? -ulamkowych : calkowitych;
        } else if (!kropka.isNull() && c == kropka && !poKropce) {
            poKropce = true;
        } else {
            break;
        }
    }
    // A sign or separator without any digit, such as "-", is no number.
    if (!cyfra)
        return std::nullopt;
    qint64 wykladnik = 0;
    // The exponent is read only where a separator is given, so an integer box's "1e5" stops at the
    // e and is rejected below.
    if (i < t.size() && !kropka.isNull() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        int znakWykladnika = 1;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            znakWykladnika = t[i++] == u'-' ? -1 : 1;
        const qsizetype poczatek = i;
        for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i)
            wykladnik = std::min(wykladnik * 10 + (t[i].unicode() - u'0'), granica);
        if (i == poczatek)
            return std::nullopt;
        wykladnik *= znakWykladnika;
    }
    if (i < t.size())
        return std::nullopt;
    // All digits zero, as in "-0,000e99": the size is 0 whatever the exponent.
    if (!pierwsza)
        return 0;
    // Its power of ten: "100" and "1e2" are of order 2, "0,01" of -2.
    const qint64 rzad = *pierwsza > 0 ? calkowitych - *pierwsza : *pierwsza;
    // Order 0 or more means a size of at least 1; "5e-1" is order 0 - 1 = -1 and gives 0.
    return rzad + wykladnik >= 0 ? znak : 0;
}

namespace {

// One counter shared by every box for the whole run.
quint64 odrzucone = 0; // keys the filter dropped

} // namespace

EdycjaLiczby::EdycjaLiczby(QWidget *parent) : QLineEdit(parent)
{
    // Each textChanged calls the virtual poZmianie, so a subclass's override runs before zmiana is
    // raised.
    connect(this, &QLineEdit::textChanged, this, [this] { poZmianie(); });
}

void EdycjaLiczby::poZmianie() { emit zmiana(); }

void EdycjaLiczby::pisk() { QApplication::beep(); }

bool EdycjaLiczby::dozwolony(QChar c) const
{
    const char16_t u = c.unicode();
    return u == u'+' || u == u'-' || (u >= u'0' && u <= u'9');
}

quint64 EdycjaLiczby::odrzuconeKlawisze() { return odrzucone; }

void EdycjaLiczby::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        // The key is accepted and not passed on, so the line edit never handles Up or Down itself.
        krok(e->key() == Qt::Key_Up ? 1 : -1);
        e->accept();
        return;
    }
    // A control character inserts nothing: the window system gives editing
    // keys such text (Delete U+007F, Escape U+001B, Ctrl+A U+0001).
    const QString t = e->text();
    // A single character that is neither a control character nor allowed drops the whole key, even
    // when the rest of its text is allowed.
    for (QChar c : t) {
        if (c.category() != QChar::Other_Control && !dozwolony(c)) {
            ++odrzucone;
            pisk();
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void EdycjaLiczby::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    // An empty text stays empty, so it is not replaced by DefaultValue on leaving.
    if (!text().isEmpty())
        popraw();
}

// --- EdycjaZakresu ----------------------------------------------------------

template <class T>
T EdycjaZakresu<T>::ClampValue(T x) const
{
    // Both bounds start as T{}, which is 0, so the range rule is off until they are set apart.
    if (FMaxValue == FMinValue)
        return x;
    if (x < FMinValue)
        return FMinValue;
    if (x > FMaxValue)
        return FMaxValue;
    return x;
}

template <class T>
void EdycjaZakresu<T>::setMinValue(T v)
{
    if (v == FMinValue)
        return;
    FMinValue = v;
    // Value() reads the text, so writing it back applies the new bound to what is shown; with
    // MinValue 0, lowering the maximum to 10 turns "25" into "10".
    setValue(Value());
    FDefaultValue = ClampValue(FDefaultValue);
}

template <class T>
void EdycjaZakresu<T>::setMaxValue(T v)
{
    if (v == FMaxValue)
        return;
    FMaxValue = v;
    setValue(Value());
    FDefaultValue = ClampValue(FDefaultValue);
}

template <class T>
void EdycjaZakresu<T>::setDefaultValue(T v)
{
    // A default outside the range is ignored, not clamped: with 0..10, setDefaultValue(20) keeps
    // the old default.
    if (v != FDefaultValue && ClampValue(v) == v)
        FDefaultValue = v;
}

template <class T>
void EdycjaZakresu<T>::krok(int kierunek)
{
    // long double holds every int sum exactly and a double sum past the
    // largest double.
    const long double w = static_cast<long double>(Value()) + static_cast<long double>(kierunek) * FIncrement;
    // An int box at 2147483647 with Increment 1 sums to 2147483648, which the clamp brings back to
    // the int maximum before setValue applies the range.
    setValue(
        static_cast<T>(std::clamp<long double>(w, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max())));
}

// The members are defined only in this file, so these two instantiations are the only ones other
// files can link against.
template class EdycjaZakresu<int>;
template class EdycjaZakresu<double>;

// --- TIntEdit -------------------------------------------------------------

TIntEdit::TIntEdit(QWidget *parent) : EdycjaZakresu<int>(parent) { setText(QStringLiteral("0")); }

int TIntEdit::Value() const
{
    const QString t = text();
    if (t.isEmpty())
        return FDefaultValue;
    const QString p = przytnij(t);
    bool ok = false;
    // toInt fails both on non-digits and on values beyond 32 bits; "99999999999" then reads as the
    // int maximum, while "-" reads as DefaultValue.
    const int v = p.toInt(&ok, 10);
    if (ok)
        return v;
    // Digits beyond 32 bits: the nearest end.
    const std::optional<int> znak = znakLiczby(p);
    if (!znak)
        return FDefaultValue;
    return *znak < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

void TIntEdit::setValue(int v) { setText(QString::number(ClampValue(v))); }

// --- TFloatEdit -----------------------------------------------------------

TFloatEdit::TFloatEdit(QWidget *parent) : EdycjaZakresu<double>(parent) { setText(QStringLiteral("0")); }

QString TFloatEdit::tekstLiczby(double v)
{
    // -0.0 compares equal to 0, so assigning 0 replaces it with +0.0.
    if (v == 0)
        v = 0; // no "-0"
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString t = l.toString(v, 'g', 15);
    // Near the largest double 15 digits round up past it.
    double z;
    // The 15-digit text is kept whenever liczbaZTekstu reads it; otherwise the shortest text that
    // reads back exactly is used.
    return liczbaZTekstu(t, z) ? t : l.toString(v, 'g', QLocale::FloatingPointShortest);
}

bool TFloatEdit::liczbaZTekstu(const QString &t, double &v)
{
    QLocale l;
    l.setNumberOptions(QLocale::RejectGroupSeparator);
    const QString kropka = l.decimalPoint();
    // wlasna is null when the locale's decimal point is more than one character; then only a point
    // or a comma counts as a separator.
    const QChar wlasna = kropka.size() == 1 ? kropka.front() : QChar();
    // A pasted number comes with a point or a comma, whatever the locale's
    // separator: the one separator becomes the locale's.
    const auto separator = [wlasna](QChar c) { return c == u'.' || c == u',' || (!wlasna.isNull() && c == wlasna); };
    QString p = przytnij(t);
    qsizetype gdzie = -1;
    // A second separator fails the text, so "1.000,5" is rejected; a single one, such as "2,5" in
    // a locale using a point, becomes the locale's separator and reads as 2.5.
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (!separator(p[i]))
            continue;
        if (gdzie >= 0)
            return false;
        gdzie = i;
    }
    if (gdzie >= 0)
        p.replace(gdzie, 1, kropka);
    bool ok = false;
    const double w = l.toDouble(p, &ok);
    if (ok && std::isfinite(w)) {
        v = w;
        return true;
    }
    // Beyond the largest double, or too small for the smallest.
    const std::optional<int> znak = znakLiczby(p, wlasna);
    if (!znak)
        return false;
    // znak is 1, -1 or 0, so "1e400" gives the largest double, "-1e400" the lowest and "1e-400"
    // exactly 0.
    v = *znak * std::numeric_limits<double>::max();
    return true;
}

bool TFloatEdit::dozwolony(QChar c) const
{
    const QString kropka = QLocale().decimalPoint();
    // A point or comma that is not the locale's, and the e of an exponent, never pass this filter;
    // they arrive only through pasting or setText.
    return EdycjaLiczby::dozwolony(c) || (kropka.size() == 1 && c == kropka.front());
}

double TFloatEdit::ClampValue(double x) const
{
    if (FIncludeBounds || FMaxValue == FMinValue)
        return EdycjaZakresu<double>::ClampValue(x);
    // With the bounds excluded and a range of 0..10, 9.5 stays, while 10 or -3 becomes 5.
    if (x > FMinValue && x < FMaxValue)
        return x;
    return FMinValue + (FMaxValue - FMinValue) / 2;
}

double TFloatEdit::Value() const
{
    // liczbaZTekstu writes v only on success, so a failed parse leaves the default.
    double v = FDefaultValue; // kept when the text is no number
    if (!text().isEmpty())
        liczbaZTekstu(text(), v);
    return v;
}

void TFloatEdit::setValue(double v) { setText(tekstLiczby(ClampValue(v))); }

void TFloatEdit::setIncludeBounds(bool b)
{
    if (b == FIncludeBounds)
        return;
    FIncludeBounds = b;
    // The text is rewritten under the new rule: 10 in 0..10 becomes 5 once the bounds are
    // excluded.
    setValue(Value());
}

// --- TFloatPrecEdit -------------------------------------------------------

TFloatPrecEdit::TFloatPrecEdit(QWidget *parent) : TFloatEdit(parent) {}

void TFloatPrecEdit::setPrecision(int p)
{
    if (p < 1 || p > 4)
        return;
    FPrecision = p;
    ApplyPrecision();
}

void TFloatPrecEdit::poZmianie()
{
    // The rewrite made by ApplyPrecision raises its own textChanged, which lands here and emits
    // zmiana; the outer call then stays silent, so one edit gives one zmiana.
    if (wPoprawce_) {
        EdycjaLiczby::poZmianie();
        return;
    }
    wPoprawce_ = true;
    const bool poprawiony = ApplyPrecision();
    wPoprawce_ = false;
    if (!poprawiony)
        EdycjaLiczby::poZmianie();
}

bool TFloatPrecEdit::ApplyPrecision()
{
    double v;
    if (text().isEmpty() || !liczbaZTekstu(text(), v))
        return false; // typing in progress ("-", "") or not a number
    // Cut on the decimal digits of the number, not on v * 10^p, which
    // would turn 0.29 into 0.28.
    const QString cyfry = QString::number(v, 'f', QLocale::FloatingPointShortest);
    const qsizetype kropka = cyfry.indexOf(u'.');
    if (kropka < 0 || cyfry.size() - kropka - 1 <= FPrecision)
        return false;
    const QString przed = text();
    // setValue still applies the range rule, so the written text can differ from the cut digits,
    // for example the middle of a range whose bounds are excluded.
    setValue(cyfry.left(kropka + 1 + FPrecision).toDouble());
    setCursorPosition(int(text().size()));
    // False when the rewrite left the text as it was, so poZmianie then raises zmiana itself.
    return text() != przed;
}
