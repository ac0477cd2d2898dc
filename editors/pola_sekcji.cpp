/*
 * Converts a section field's stored whole-number value to and from what an editor and a listing
 * show. Tenth-unit fields store ten times the value, so wartoscDoEdycji divides by ten and
 * liczbaZEdycji multiplies back through dziesiate; time fields show as mm:ss, list fields pick an
 * entry and mask fields name their set bits. wartoscZEdycji reads an editor's value and applies
 * the field's min..max range: a field marked zeroPozaZakresem refuses an out-of-range value with a
 * message and counts the refusal in odmowy, and every other field clamps the value.
 */
#include "pola_sekcji.h"

#include "edycja_liczb.h"
#include "enumeracje.h"
#include "komunikaty.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Counts the refusals since the program started; odmowyZakresu returns the count.
quint64 odmowy = 0; // values wartoscZEdycji refused

bool dziesietne(TRodzajPola r) { return r == TRodzajPola::Dziesiate || r == TRodzajPola::DziesiateObciete; }

// A whole double (not NaN) as a 64-bit number; beyond the range its
// nearest end.
qint64 calkowita64(double w)
{
    // 2^63 is held exactly as a double, so anything at or above it is stopped before the cast
    // could overflow; -2^63 itself fits and is cast.
    constexpr double granica = 9223372036854775808.0; // 2^63
    if (w >= granica)
        return std::numeric_limits<qint64>::max();
    if (w < -granica)
        return std::numeric_limits<qint64>::min();
    return qint64(w);
}

// The stored units of an editor's value; nullopt when it holds no number.
// A double is never converted to a whole number by QVariant, whose
// conversion of a value beyond 64 bits is undefined.
std::optional<qint64> liczbaZEdycji(const TOpisPola &opis, const QVariant &v)
{
    const bool obcinaj = opis.rodzaj == TRodzajPola::DziesiateObciete;
    bool ok = false;
    const int typ = v.typeId();
    // Any value that is not floating point first tries toLongLong, so a text of "12" succeeds
    // here, while "1.5" fails and goes on to the text path.
    if (typ != QMetaType::Double && typ != QMetaType::Float) {
        const qint64 w = v.toLongLong(&ok);
        if (ok)
            return dziesietne(opis.rodzaj) ? dziesiate(double(w), obcinaj) : w;
    }
    double d = 0;
    if (typ == QMetaType::QString) {
        // A whole number's text is digits with a sign (here more than 64
        // bits hold); a fraction or an exponent is no whole number. The
        // text is read as the float boxes read one.
        const QString t = v.toString();
        // For a whole-number field, a text that is not a signed run of digits is refused rather
        // than cut down; tenth fields accept a fraction.
        if (!dziesietne(opis.rodzaj) && !znakLiczby(przytnij(t)))
            return std::nullopt;
        if (!TFloatEdit::liczbaZTekstu(t, d))
            return std::nullopt;
    } else {
        d = v.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
    }
    // Whole fields truncate toward zero: 7.9 gives 7 and -7.9 gives -7.
    return dziesietne(opis.rodzaj) ? dziesiate(d, obcinaj) : calkowita64(std::trunc(d));
}

} // namespace

QString TOpisPola::tytulTekstu() const
{
    if (tytulWlasny)
        return tytulWlasny();
    return tytul ? QCoreApplication::translate(kontekst, tytul) : QString();
}

qint64 dziesiate(double v, bool obcinaj)
{
    if (!std::isfinite(v))
        return 0;
    // Snaps a product that lands within 1e-7 of a half onto that half: 0.35 * 10 may come out just
    // under 3.5, becomes 3.5, and nearbyint in the default mode gives 4; truncating gives 3.
    double x = v * 10;
    const double polowki = std::nearbyint(x * 2) / 2;
    if (std::abs(x - polowki) < 1e-7)
        x = polowki;
    return calkowita64(obcinaj ? std::trunc(x) : std::nearbyint(x));
}

QString tekstCzasu(qint64 v)
{
    // A negative value shows as 00:00 and the minutes stop at 99: 125 gives 02:05 and 6000 gives
    // 99:00.
    if (v < 0)
        v = 0;
    return QStringLiteral("%1:%2")
        .arg(std::min<qint64>(v / 60, 99), 2, 10, QLatin1Char('0'))
        .arg(v % 60, 2, 10, QLatin1Char('0'));
}

QString tekstPrzekaznikow(const QByteArray &stany)
{
    QStringList w;
    // Only the first 32 bytes are listed, and a zero byte is skipped: bytes {0, 3} give "DO1.2:
    // DEF 3", and no non-zero byte gives "-".
    for (int j = 0; j < stany.size() && j < 32; ++j)
        if (const int s = uint8_t(stany[j]))
            w << QStringLiteral("DO1.%1: DEF %2").arg(j + 1).arg(s);
    return w.isEmpty() ? QStringLiteral("-") : w.join(QStringLiteral(", "));
}

QString tekstWartosci(const TOpisPola &opis, qint64 v, int jezykId)
{
    switch (opis.rodzaj) {
    case TRodzajPola::Dziesiate:
    case TRodzajPola::DziesiateObciete:
        return tekstDziesiatych(v);
    case TRodzajPola::MinutySekundy:
    case TRodzajPola::GodzinyMinuty:
        return tekstCzasu(v);
    case TRodzajPola::Lista: {
        const QStringList l = opis.lista ? opis.lista(jezykId) : QStringList();
        // A value outside the list shows the field's pozaLista text when it has one.
        if (v >= 0 && v < l.size())
            return l[int(v)];
        return opis.pozaLista ? *opis.pozaLista : tekstPozaZakresem(int(v));
    }
    case TRodzajPola::Maska: {
        QStringList w;
        // Bits from 0 up to below max, and never past bit 62, are named; bit b is numbered b + 1
        // in the text.
        for (int b = 0; b < opis.max && b < 63; ++b)
            if (v & (qint64(1) << b))
                w << opis.wzorBitu.arg(b + 1);
        return w.join(QStringLiteral(", "));
    }
    default:
        return QString::number(v);
    }
}

QVariant wartoscDoEdycji(const TOpisPola &opis, qint64 v)
{
    if (dziesietne(opis.rodzaj))
        return double(v) / 10;
    return v;
}

quint64 odmowyZakresu() { return odmowy; }

std::optional<qint64> wartoscZEdycji(const TOpisPola &opis, const QVariant &v)
{
    const std::optional<qint64> w = liczbaZEdycji(opis, v);
    // A range applies only when min < max and the field is not a mask, so min == max means no
    // range.
    const bool zakres = opis.min < opis.max && opis.rodzaj != TRodzajPola::Maska;
    if (w && (!zakres || (*w >= opis.min && *w <= opis.max)))
        return w;
    if (opis.zeroPozaZakresem) {
        ++odmowy;
        pokazKomunikat(tekstZakresuPola(opis));
        return std::nullopt;
    }
    // A value that is not a number becomes 0 and is then clamped: with min 5 and max 10 it ends as
    // 5.
    return zakres ? std::clamp(w.value_or(0), opis.min, opis.max) : w.value_or(0);
}

QString tekstZakresuPola(const TOpisPola &opis)
{
    // A tenth field's maximum is shown in whole units, rounded: a max of 255 is 25.5 and shows as
    // 26.
    const qint64 max = dziesietne(opis.rodzaj) ? qint64(std::nearbyint(double(opis.max) / 10)) : opis.max;
    return QCoreApplication::translate("TPole", " Nieprawidłowy zakres parametru !") + QLatin1Char(' ') +
           QString::number(max);
}
