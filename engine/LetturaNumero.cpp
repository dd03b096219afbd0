// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/LetturaNumero.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace gridolo {

namespace {

constexpr char32_t nonValido = 0xFFFD;

// UTF-8 to code points; a broken sequence becomes U+FFFD, which no number holds.
std::u32string decodifica(std::string_view testo) {
    std::u32string punti;
    std::size_t i = 0;
    while (i < testo.size()) {
        const auto primo = static_cast<unsigned char>(testo[i]);
        int seguono = 0;
        char32_t punto = primo;
        if (primo >= 0xF0 && primo <= 0xF4) {
            seguono = 3;
            punto = primo & 0x07;
        } else if (primo >= 0xE0) {
            seguono = primo <= 0xEF ? 2 : -1;
            punto = primo & 0x0F;
        } else if (primo >= 0xC2) {
            seguono = 1;
            punto = primo & 0x1F;
        } else if (primo >= 0x80) {
            seguono = -1;
        }
        ++i;
        bool rotto = seguono < 0;
        for (int k = 0; k < seguono && !rotto; ++k, ++i) {
            const auto c = i < testo.size() ? static_cast<unsigned char>(testo[i]) : 0;
            rotto = (c & 0xC0) != 0x80;
            punto = (punto << 6) | (c & 0x3F);
        }
        const int minimo[] = {0, 0x80, 0x800, 0x10000};
        if (!rotto && seguono > 0 &&
            (punto < static_cast<char32_t>(minimo[seguono]) || punto > 0x10FFFF ||
             (punto >= 0xD800 && punto <= 0xDFFF))) {
            rotto = true;
        }
        punti.push_back(rotto ? nonValido : punto);
    }
    return punti;
}

// Qt's notion of white space: the ASCII blanks and Unicode's space separators.
bool spazio(char32_t c) {
    constexpr std::array<char32_t, 14> spazi{U' ', U'\t',  U'\n',  U'\v',  U'\f',  U'\r',  0x85,
                                             0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    return std::find(spazi.begin(), spazi.end(), c) != spazi.end() || (c >= 0x2000 && c <= 0x200A);
}

char32_t minuscola(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

struct Simboli {
    std::u32string decimale, gruppo, meno, piu, esponente;
};

// One symbol of the locale as the plain ASCII a C reader takes; 0 for anything else.
char inC(char32_t c, const Simboli& s, char32_t zero) {
    if (c >= U'0' && c <= U'9') {
        return static_cast<char>('0' + (c - U'0'));
    }
    if (zero != U'0' && c >= zero && c <= zero + 9) {
        return static_cast<char>('0' + (c - zero));
    }
    const std::u32string_view uno(&c, 1);
    if (uno == s.piu || c == U'+') {
        return '+';
    }
    if (uno == s.meno || c == U'-' || c == 0x2212) {
        return '-';
    }
    if (uno == s.decimale) {
        return '.';
    }
    if (s.esponente.size() == 1 && minuscola(c) == minuscola(s.esponente[0])) {
        return 'e';
    }
    if (uno == s.gruppo) {
        return ',';
    }
    // Where the group separator is a non-breaking space, people type a plain one.
    if ((s.gruppo == U"\u00A0" || s.gruppo == U"\u202F") && c == U' ') {
        return ',';
    }
    // Letters go on, so "inf" and "nan" reach the reader and are turned down there, and an
    // "e" is an exponent even where the locale writes a longer one.
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) {
        return static_cast<char>(minuscola(c));
    }
    return 0;
}

// The locale's text as C text: digits, '+', '-', '.', 'e' and letters, with the digit
// groups checked against the locale's sizes and their separators dropped.
std::optional<std::string> inTestoC(std::u32string_view t, const Separatori& sep) {
    while (!t.empty() && spazio(t.front())) {
        t.remove_prefix(1);
    }
    while (!t.empty() && spazio(t.back())) {
        t.remove_suffix(1);
    }
    if (t.empty()) {
        return std::nullopt;
    }
    const Simboli s{decodifica(sep.decimale), decodifica(sep.gruppo), decodifica(sep.meno),
                    decodifica(sep.piu), decodifica(sep.esponente)};
    std::string c;
    int cifreNelGruppo = 0;
    std::ptrdiff_t virgola = -1, esponente = -1, ultimoSeparatore = -1, primaCifra = -1;
    std::ptrdiff_t i = 0;
    const auto n = static_cast<std::ptrdiff_t>(t.size());
    for (; i < n; ++i) {
        const char out = inC(t[i], s, sep.zero);
        if (out == 0) {
            break;
        }
        if (out == '.') {
            if (virgola != -1 || esponente != -1) {
                return std::nullopt;
            }
            virgola = i;
        } else if (out == 'e') {
            esponente = i;
        }
        const bool cifra = out >= '0' && out <= '9';
        if (primaCifra == -1 && cifra) {
            primaCifra = i;
            ++cifreNelGruppo;
        } else if (out == ',') {
            if (virgola != -1 || esponente != -1) {
                return std::nullopt;
            }
            if (ultimoSeparatore == -1) {
                if (primaCifra == -1 || cifreNelGruppo < sep.cifreMinimePrimoGruppo ||
                    cifreNelGruppo >= sep.cifreAltriGruppi + sep.cifreMinimePrimoGruppo) {
                    return std::nullopt;
                }
            } else if (cifreNelGruppo != sep.cifreAltriGruppi) {
                return std::nullopt;
            }
            ultimoSeparatore = i;
            cifreNelGruppo = 0;
            continue;
        } else if (out == '.' || i == esponente) {
            if (ultimoSeparatore != -1 && cifreNelGruppo != sep.cifreUltimoGruppo) {
                return std::nullopt;
            }
            ultimoSeparatore = -1;
        } else if (cifra) {
            ++cifreNelGruppo;
        }
        c.push_back(out);
    }
    if (i != n || ultimoSeparatore + 1 == i ||
        (ultimoSeparatore != -1 && cifreNelGruppo != sep.cifreUltimoGruppo)) {
        return std::nullopt;
    }
    return c;
}

bool cifre(std::string_view t, std::size_t& i) {
    const std::size_t inizio = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        ++i;
    }
    return i > inizio;
}

// The shape of a decimal number: a sign, digits with at most one point (digits on at
// least one side of it), then an exponent with its own sign and digits.
bool formaDecimale(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        ++i;
    }
    bool intera = cifre(t, i);
    bool frazione = false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        frazione = cifre(t, i);
    }
    if (!intera && !frazione) {
        return false;
    }
    if (i < t.size() && t[i] == 'e') {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            ++i;
        }
        if (!cifre(t, i)) {
            return false;
        }
    }
    return i == t.size();
}

// The nearest double to a decimal text, whatever the process's C locale says.
std::optional<double> valore(const std::string& t) {
    const char* inizio = t.data() + (t.front() == '+' ? 1 : 0);
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    double v = 0;
    const auto [fine, errore] = std::from_chars(inizio, t.data() + t.size(), v);
    // Out of range both ways: too large for a double, or so small it would be read as 0.
    if (errore != std::errc{} || fine != t.data() + t.size()) {
        return std::nullopt;
    }
    return v;
#else
    // Without from_chars for doubles (the web build's C library), strtod: that library
    // reads a '.' whatever the locale.
    const double v = std::strtod(inizio, nullptr);
    // A 0 read from digits that are not all zeros is an underflow, which Qt turns down.
    const auto esponente = std::find(t.begin(), t.end(), 'e');
    const bool zeroScritto =
        std::none_of(t.begin(), esponente, [](char c) { return c >= '1' && c <= '9'; });
    if (!std::isfinite(v) || (v == 0 && !zeroScritto)) {
        return std::nullopt;
    }
    return v;
#endif
}

} // namespace

const Separatori& separatoriItaliani() {
    static const Separatori italiani{
        .decimale = ",", .gruppo = ".", .meno = "-", .piu = "+", .esponente = "E"};
    return italiani;
}

std::optional<Numero> leggiNumero(std::string_view testo, const Separatori& separatori) {
    const std::optional<std::string> c = inTestoC(decodifica(testo), separatori);
    // "inf" and "nan" get this far, and are no finite number.
    if (!c || !formaDecimale(*c)) {
        return std::nullopt;
    }
    const std::optional<double> v = valore(*c);
    if (!v) {
        return std::nullopt;
    }
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double intero = std::nearbyint(*v);
    if (intero < std::numeric_limits<Numero>::min() ||
        intero > std::numeric_limits<Numero>::max()) {
        return std::nullopt;
    }
    return static_cast<Numero>(intero);
}

} // namespace gridolo
