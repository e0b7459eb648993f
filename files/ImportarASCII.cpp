/*
 * Reads a text file of bets, one a line, into seven-byte bets, checking each one and counting how
 * often every number and star appears. ImportarASCII opens the file and LeerLineas walks its
 * lines. The first line chooses between the compact format (no spaces) and the spaced one. Each
 * line goes to a LectorLineas, which tries the fixed two-digit layout before the general parse.
 * The first faulty line stops the import: the counters are emptied, an error naming the bet is
 * shown and 0 is returned. The second overload collects the bets in a flat byte vector.
 */
#include "files/ImportarASCII.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/AperturaLectura.h"
#include "files/LineasFichero.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// The line helpers of the two formats.
void QuitarSeparadores(std::string_view linea, std::string& salida) {
    // Drops '*', '-', ',', '+' and spaces, so "01-02-03" becomes "010203", which the compact
    // format then reads as two-character fields.
    salida.clear();
    for (const char c : linea)
        if (c != '*' && c != '-' && c != ',' && c != '+' && c != ' ') salida.push_back(c);
}

// Only '*', '+' and '-' become spaces and commas stay, so "1,2" stays one piece, which LeerNumero
// rejects.
void SeparadoresAEspacios(std::string_view linea, std::string& salida) {
    salida.assign(linea);
    for (char& c : salida)
        if (c == '*' || c == '+' || c == '-') c = ' ';
}

// Saltada marks a line too short to hold a bet, which is ignored. Ninguno marks a bet read, and
// every other value stops the import.
enum class Fallo {
    Ninguno,
    Saltada,
    Menos5,
    Fuera50,
    NoAscendente,
    Menos7,
    EstrellaFuera,
    NoNumero
};

// The value of a compact field (two digits) or a spaced piece (a decimal
// number, possibly with a fraction). False when the text is not a number.
bool LeerNumero(std::string_view texto, double& valor) {
    if (texto.empty()) return false;
    // Digits after the point are scaled one by one: "12.5" gives entero 12 and fraccion 0.5. A
    // second '.', a sign or any other character fails, and "." alone fails because it has no
    // digits.
    double entero = 0, fraccion = 0, escala = 1;
    bool punto = false, digitos = false;
    for (const char c : texto) {
        if (c == '.' && !punto) {
            punto = true;
        } else if (c >= '0' && c <= '9') {
            digitos = true;
            if (punto)
                fraccion += (c - '0') * (escala /= 10);
            else
                entero = entero * 10 + (c - '0');
        } else {
            return false;
        }
    }
    valor = entero + fraccion;
    return digitos;
}

// Lines shorter than this are skipped without a word: 14 characters with
// stars, 10 without, for two-digit fields. In the spaced format the shortest
// line that can hold the values is one character less ("1 2 3 4 5 6 7"), so
// bets written with single-digit values are not dropped.
size_t LongitudMinima(bool compacto, bool conEstrellas) {
    const size_t minimo = 2 * size_t(conEstrellas ? kAnchoApuestaFinal : kAnchoApuesta);
    return compacto ? minimo : minimo - 1;
}

// Parses one line into a bet of seven bytes.
class LectorLineas {
  public:
    LectorLineas(bool compacto, bool conEstrellas)
        : compacto_(compacto),
          conEstrellas_(conEstrellas),
          minimo_(LongitudMinima(compacto, conEstrellas)) {}

    Fallo Leer(std::string_view linea, uint8_t* apuesta) {
        std::array<std::string_view, kAnchoApuestaFinal> valores;
        std::array<int, kAnchoApuestaFinal> fijos{};
        // When the fixed layout matches, the values come from fijos and the buffer is not used.
        const bool fijo = LeerFijo(linea, fijos);
        size_t piezas = 0;
        auto valor = [&](int j, double& v) {
            if (fijo) {
                v = fijos[j];
                return true;
            }
            return LeerNumero(valores[j], v);
        };
        if (fijo) {
            piezas = kAnchoApuestaFinal;
        } else if (compacto_) {
            QuitarSeparadores(linea, buffer_);
            // Compact fields are read at offsets 0, 2, 4 and so on, and anything past the needed
            // width is ignored. The length check keeps every substr inside the buffer.
            if (buffer_.size() < minimo_) return Fallo::Saltada;
            const int columnas = conEstrellas_ ? kAnchoApuestaFinal : kAnchoApuesta;
            for (int j = 0; j < columnas; ++j)
                valores[size_t(j)] = std::string_view(buffer_).substr(2 * size_t(j), 2);
            piezas = kAnchoApuestaFinal;
        } else {
            SeparadoresAEspacios(linea, buffer_);
            if (buffer_.size() < minimo_) return Fallo::Saltada;
            piezas = Partir(valores);
            // Pieces beyond seven are counted but ignored, so a longer line still reads its first
            // seven values.
            if (piezas < kAnchoApuesta) return Fallo::Menos5;
        }
        int anterior = 0;
        for (int j = 0; j < kAnchoApuesta; ++j) {
            double v = 0;
            if (!valor(j, v)) return NoNumero(valores[j]);
            // The range is checked before rounding: 1.4 passes and becomes 1, while 0.6 fails even
            // though it would round to 1.
            if (v < 1 || v > kMaxNumeros) return Fallo::Fuera50;
            const int entero = static_cast<int>(std::nearbyint(v));
            // The comparison is made after rounding and must be strictly greater, so a repeat such
            // as "1 1.4" fails too.
            if (entero <= anterior) return Fallo::NoAscendente;
            apuesta[j] = static_cast<uint8_t>(anterior = entero);
        }
        // The star bytes are zeroed first, so a bet read without stars always has zeros there.
        std::fill(apuesta + kAnchoApuesta, apuesta + kAnchoApuestaFinal, 0);
        if (!conEstrellas_) return Fallo::Ninguno;
        if (piezas < kAnchoApuestaFinal) return Fallo::Menos7;
        for (int j = kAnchoApuesta; j < kAnchoApuestaFinal; ++j) {
            double v = 0;
            if (!valor(j, v)) return NoNumero(valores[j]);
            // Stars are range-checked only; they need not be ascending or distinct.
            if (v < 1 || v > NumEstrellas()) return Fallo::EstrellaFuera;
            apuesta[j] = static_cast<uint8_t>(std::nearbyint(v));
        }
        return Fallo::Ninguno;
    }

    const std::string& ValorNoNumerico() const { return noNumero_; }

  private:
    // The common whole lines, seven two-digit values: "01 02 03 04 05 06 07"
    // in the spaced format, "01020304050607" in the compact one. Their values
    // straight from the line, as the general reading gives them; false for
    // any other line.
    bool LeerFijo(std::string_view linea, std::array<int, kAnchoApuestaFinal>& fijos) const {
        const size_t paso = compacto_ ? 2 : 3;
        // With seven values the fixed line is exactly 20 characters spaced ((7-1)*3+2) or 14
        // compact ((7-1)*2+2); any other length goes to the general parse.
        if (linea.size() != (kAnchoApuestaFinal - 1) * paso + 2) return false;
        auto digito = [](char c) { return c >= '0' && c <= '9'; };
        for (size_t j = 0; j < kAnchoApuestaFinal; ++j) {
            const char a = linea[j * paso], b = linea[j * paso + 1];
            if (!digito(a) || !digito(b) ||
                (paso == 3 && j + 1 < kAnchoApuestaFinal && linea[j * paso + 2] != ' '))
                return false;
            fijos[j] = (a - '0') * 10 + (b - '0');
        }
        return true;
    }

    // Splits the buffer at spaces, dropping empty pieces; keeps the first seven
    // and returns how many there are.
    size_t Partir(std::array<std::string_view, kAnchoApuestaFinal>& valores) const {
        size_t piezas = 0;
        const std::string_view texto(buffer_);
        size_t i = 0;
        while (i < texto.size()) {
            if (texto[i] == ' ') {
                ++i;
                continue;
            }
            // find returns npos for the last piece, and the min clamps it to the end of the text.
            const size_t fin = std::min(texto.find(' ', i), texto.size());
            // Pieces past the array are counted but not stored, so the caller still sees the true
            // count.
            if (piezas < valores.size()) valores[piezas] = texto.substr(i, fin - i);
            ++piezas;
            i = fin;
        }
        return piezas;
    }

    Fallo NoNumero(std::string_view valor) {
        noNumero_.assign(valor);
        return Fallo::NoNumero;
    }

    bool compacto_, conEstrellas_;
    size_t minimo_;
    std::string buffer_, noNumero_;
};

QString MotivoFallo(Fallo fallo, Idioma idioma) {
    switch (fallo) {
        case Fallo::Menos5:
            return En(idioma).translate("ImportarASCII",
                                        "Apuesta con menos de 5 números (Apuesta ");
        case Fallo::Fuera50:
            return En(idioma).translate("ImportarASCII",
                                        "Apuestas con números fuera del intervalo 1-50 (Apuesta ");
        case Fallo::NoAscendente:
            return En(idioma).translate("ImportarASCII",
                                        "Apuestas con números no en orden ascendente (Apuesta ");
        case Fallo::Menos7:
            return En(idioma).translate("ImportarASCII",
                                        "Apuesta con menos de 7 números (Apuesta ");
        case Fallo::EstrellaFuera:
            return En(idioma)
                .translate("ImportarASCII",
                           "Apuestas con estrellas fuera del intervalo 1-%1 (Apuesta ")
                .arg(NumEstrellas());
        default:
            return {};
    }
}

struct Lectura {
    int32_t apuestas = 0;
    QString fallo;        // Msj::ErrorImportarFichero's detail; empty when the text was read
    bool limite = false;  // stopped at the largest number of bets
};

// Reads every line of the file, handing each bet to the receiver and counting
// its numbers and stars.
Lectura LeerLineas(LineasFichero& lineas, bool conEstrellas, const ReceptorApuestas& receptor,
                   ContadoresASCII& contadores, Idioma idioma, Plataforma& plataforma,
                   const std::function<void(int32_t)>& progreso) {
    Lectura r;
    // k is the 1-based number of the bet being read, which the messages quote; skipped lines do
    // not advance it.
    int32_t k = 1;
    uint8_t apuesta[kAnchoImportada];
    std::string_view linea;
    std::optional<LectorLineas> lector;
    // Preset to compact, so a file without lines reports the compact format.
    contadores.FormatoCompacto = true;
    while (lineas.Siguiente(linea)) {
        if (!lector) {
            // The first line (after a byte-order mark) decides the format.
            if (linea.substr(0, 3) == "\xEF\xBB\xBF") linea.remove_prefix(3);
            // The first line decides the format even when it is too short and is itself skipped.
            contadores.FormatoCompacto = linea.find(' ') == std::string_view::npos;
            lector.emplace(contadores.FormatoCompacto, conEstrellas);
        }
        const Fallo fallo = lector->Leer(linea, apuesta);
        if (fallo == Fallo::Saltada) continue;
        if (fallo == Fallo::NoNumero) {
            r.fallo = En(idioma)
                          .translate("ImportarASCII", "valor no numérico '%1' en la apuesta %2")
                          .arg(ValorLegible(QString::fromLatin1(lector->ValorNoNumerico())),
                               QString::number(k));
            return r;
        }
        if (fallo != Fallo::Ninguno) {
            r.fallo = u' ' + MotivoFallo(fallo, idioma) + QString::number(k) + u')';
            return r;
        }
        // The receiver gets each bet before the counters, which are indexed by the value itself.
        receptor(apuesta);
        for (int j = 0; j < 5; ++j) ++contadores.ContadorNumeros[apuesta[j]];
        if (conEstrellas) {
            ++contadores.ContadorEstrellas[apuesta[5]];
            ++contadores.ContadorEstrellas[apuesta[6]];
        }
        // Every 8000 bets the progress callback, when set, gets the count, and the platform's
        // Ceder is called.
        if (k % 8000 == 0) {
            if (progreso) progreso(k);
            plataforma.Ceder();
        }
        // Reading stops as soon as kMaxApuestasImportadas bets have been taken, with limite set,
        // even when more lines remain; k-1 then equals that maximum.
        if (++k > kMaxApuestasImportadas) {
            r.limite = true;
            break;
        }
    }
    // A read failure replaces the result with its own message, even though earlier bets were
    // already passed to the receiver.
    if (lineas.Fallo() != FalloLineas::Ninguno) r.fallo = TextoFalloLineas(lineas.Fallo(), idioma);
    r.apuestas = k - 1;
    return r;
}

}  // namespace

int32_t ImportarASCII(const QString& ruta, const ReceptorApuestas& receptor, bool conEstrellas,
                      ContadoresASCII& contadores, Idioma idioma, Plataforma& plataforma,
                      const std::function<void(int32_t)>& progreso) {
    contadores.Vaciar();
    Lectura r;
    QFile fichero(ruta);
    // An exception from opening or reading becomes the failure text instead of leaving the
    // function.
    try {
        QString motivo;
        if (!AbrirLectura(fichero, motivo)) {
            r.fallo = En(idioma).translate("ImportarASCII", "no se puede leer el fichero ") +
                      ValorLegible(ruta, 200) + u": "_s + motivo;
        } else {
            LineasFichero lineas(fichero);
            r = LeerLineas(lineas, conEstrellas, receptor, contadores, idioma, plataforma,
                           progreso);
        }
    } catch (const std::exception& e) {
        r.fallo = QString::fromLocal8Bit(e.what());
    }
    // On any failure the counters are emptied and 0 is returned, though the receiver may already
    // hold bets.
    if (!r.fallo.isEmpty()) {
        contadores.Vaciar();
        plataforma.MostrarMensaje(MensajeConMotivo(Msj::ErrorImportarFichero, idioma, r.fallo),
                                  Icono::Error);
        return 0;
    }
    // The limit warning and the zero warning never both appear; when the limit is hit the count is
    // still returned.
    if (r.limite)
        plataforma.MostrarMensaje(Mensaje(Msj::SoloSePuedenImportar, idioma) +
                                      QString::number(kMaxApuestasImportadas) +
                                      Mensaje(Msj::SufijoApuestas, idioma),
                                  Icono::Aviso);
    else if (r.apuestas == 0)
        plataforma.MostrarMensaje(Mensaje(Msj::CeroApuestasImportadasFormato, idioma),
                                  Icono::Aviso);
    return r.apuestas;
}

int32_t ImportarASCII(const QString& ruta, std::vector<uint8_t>& destino, bool conEstrellas,
                      ContadoresASCII& contadores, Idioma idioma, Plataforma& plataforma,
                      const std::function<void(int32_t)>& progreso) {
    destino.clear();
    // Sized once from the file length when it is known; lines ended by a
    // single character may hold more bets than that, and then the table grows.
    const auto minimo = static_cast<int64_t>(LongitudMinima(true, conEstrellas));
    // The estimate divides the file size by the shortest compact line plus two line-end bytes,
    // adds 2 and caps the result at the maximum: with stars (14 characters) a 1600-byte file
    // reserves 1600/16+2 = 102 bets.
    destino.reserve(static_cast<size_t>(std::min<int64_t>(QFileInfo(ruta).size() / (minimo + 2) + 2,
                                                          kMaxApuestasImportadas)) *
                    kAnchoImportada);
    const int32_t n = ImportarASCII(
        ruta,
        [&](const uint8_t* apuesta) {
            destino.insert(destino.end(), apuesta, apuesta + kAnchoImportada);
        },
        conEstrellas, contadores, idioma, plataforma, progreso);
    // When nothing was imported, any bets received before a failure are dropped and the memory is
    // released.
    if (n == 0) {
        destino.clear();
        destino.shrink_to_fit();
    }
    return n;
}

}  // namespace zorvandia
