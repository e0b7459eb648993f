#include "tools/HistorialSorteos.h"

#include <QFile>
#include <algorithm>

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/AperturaLectura.h"
#include "files/LineasFichero.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

TablaSorteos::TablaSorteos(const std::vector<Sorteo>& sorteos) {
    for (const Sorteo& s : sorteos) {
        const QByteArray fecha = s.fecha.toUtf8();
        Anadir(std::string_view(fecha.constData(), static_cast<size_t>(fecha.size())),
               {s.numeros[0], s.numeros[1], s.numeros[2], s.numeros[3], s.numeros[4],
                s.estrellas[0], s.estrellas[1]});
    }
}

namespace {

// A long date's place in the shared block: six bytes of offset, four of
// length (a date lies within one line, of at most 1 MiB).
void GuardarLugar(uint64_t desde, uint32_t largo, std::array<char, 10>& en) {
    for (size_t b = 0; b < 6; ++b) en[b] = static_cast<char>(desde >> (8 * b));
    for (size_t b = 0; b < 4; ++b) en[6 + b] = static_cast<char>(largo >> (8 * b));
}

std::pair<uint64_t, uint32_t> LeerLugar(const std::array<char, 10>& en) {
    uint64_t desde = 0;
    uint32_t largo = 0;
    for (size_t b = 0; b < 6; ++b) desde |= uint64_t{static_cast<uint8_t>(en[b])} << (8 * b);
    for (size_t b = 0; b < 4; ++b) largo |= uint32_t{static_cast<uint8_t>(en[6 + b])} << (8 * b);
    return {desde, largo};
}

}  // namespace

void TablaSorteos::Anadir(std::string_view fecha, const std::array<uint8_t, kAncho>& combinacion) {
    Registro& r = registros_.emplace_back();
    r.combinacion = combinacion;
    if (fecha.size() <= kFechaDentro) {
        r.largo = static_cast<uint8_t>(fecha.size());
        std::copy(fecha.begin(), fecha.end(), r.fecha.begin());
        return;
    }
    r.largo = kFechaFuera;
    GuardarLugar(fechasLargas_.size(), static_cast<uint32_t>(fecha.size()), r.fecha);
    fechasLargas_.append(fecha);
}

void TablaSorteos::Vaciar() {
    registros_ = {};
    fechasLargas_ = {};
}

QString TablaSorteos::Fecha(size_t i) const {
    const Registro& r = registros_[i];
    if (r.largo != kFechaFuera) return QString::fromUtf8(r.fecha.data(), r.largo);
    const auto [desde, largo] = LeerLugar(r.fecha);
    return QString::fromUtf8(fechasLargas_.data() + desde, static_cast<qsizetype>(largo));
}

Sorteo TablaSorteos::operator[](size_t i) const {
    Sorteo s;
    s.fecha = Fecha(i);
    const FilaApuesta fila(Combinacion(i));
    std::ranges::copy(fila.Numeros(), s.numeros.begin());
    std::ranges::copy(fila.Estrellas(), s.estrellas.begin());
    return s;
}

namespace {

constexpr int kCampos = 8;  // date, five numbers, two stars

std::string_view Recortar(std::string_view v) {
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    return v;
}

// The field as a whole number (spaces around it allowed, nothing else: no
// sign, no NUL, no other character); -1 when it is not one. Large values
// stop growing past 999, which is out of range anyway.
int Entero(std::string_view campo) {
    campo = Recortar(campo);
    if (campo.empty()) return -1;
    int v = 0;
    for (const char c : campo) {
        if (c < '0' || c > '9') return -1;
        v = std::min(v * 10 + (c - '0'), 1000);
    }
    return v;
}

// The fields of a line split at commas and semicolons (kCampos + 1 at most:
// one more already tells the count is wrong).
struct Campos {
    std::array<std::string_view, kCampos + 1> valor;
    int cuantos = 0;    // fields found, up to kCampos + 1
    int64_t total = 0;  // every field of the line
};

Campos Partir(std::string_view linea) {
    Campos c;
    size_t inicio = 0;
    while (true) {
        const size_t fin = linea.find_first_of(",;", inicio);
        const std::string_view campo = linea.substr(
            inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio);
        if (c.cuantos <= kCampos) c.valor[static_cast<size_t>(c.cuantos++)] = campo;
        ++c.total;
        if (fin == std::string_view::npos) return c;
        inicio = fin + 1;
    }
}

QString Eco(std::string_view v) {
    return ValorLegible(QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())));
}

// Parses one line into the draw; an empty result means a good draw.
QString LeerLinea(const Campos& c, Idioma idioma, std::array<uint8_t, TablaSorteos::kAncho>& d) {
    if (c.total != kCampos)
        return En(idioma).translate("HistorialSorteos",
                                    "se esperan 8 campos (fecha, 5 números, 2 estrellas) y hay ") +
               QString::number(c.total);
    for (size_t i = 0; i < TablaSorteos::kAncho; ++i) {
        const bool numero = i < kAnchoApuesta;
        const int v = Entero(c.valor[i + 1]);
        if (const int maximo = numero ? kMaxNumeros : kMaxEstrellaSorteo; v < 1 || v > maximo)
            return TextoFueraDeRango(!numero, maximo, Eco(Recortar(c.valor[i + 1])), idioma);
        d[i] = static_cast<uint8_t>(v);
    }
    for (size_t i = 0; i < kAnchoApuesta; ++i)
        for (size_t j = i + 1; j < kAnchoApuesta; ++j)
            if (d[i] == d[j]) return TextoRepetido(false, d[i], idioma);
    const auto estrellas = FilaApuesta(d.data()).Estrellas();
    if (estrellas[0] == estrellas[1]) return TextoRepetido(true, estrellas[0], idioma);
    return {};
}

// A date as people write it: digits with '-', '/', '.', ':' or blanks between.
bool PareceFecha(std::string_view campo) {
    campo = Recortar(campo);
    bool cifra = false;
    for (const char c : campo) {
        if (c >= '0' && c <= '9')
            cifra = true;
        else if (c != '-' && c != '/' && c != '.' && c != ':' && c != ' ')
            return false;
    }
    return cifra;
}

// A first line that is not a draw is a header when its first field is not a
// date and some field after it is not a whole number (a line without
// separators is one); a line of whole numbers, or one that starts with a
// date, is a draw with a mistake and is reported.
bool EsCabecera(const Campos& c) {
    if (c.total < 2) return true;
    if (PareceFecha(c.valor[0])) return false;
    for (int i = 1; i < c.cuantos; ++i)
        if (Entero(c.valor[static_cast<size_t>(i)]) < 0) return true;
    return false;
}

QString ErrorLectura(const QString& ruta, const QString& motivo, Idioma idioma) {
    return En(idioma).translate("HistorialSorteos", "no se puede leer el fichero ") +
           ValorLegible(ruta, 200) + u" ("_s + motivo + u')';
}

}  // namespace

LecturaSorteos LeerSorteos(const QString& ruta, Idioma idioma) {
    LecturaSorteos r;
    QFile fichero(ruta);
    QString motivo;
    if (!AbrirLectura(fichero, motivo)) {
        r.error = ErrorLectura(ruta, motivo, idioma);
        return r;
    }
    LineasFichero lineas(fichero);
    std::string_view linea;
    int32_t numero = 0;
    bool primera = true;
    while (lineas.Siguiente(linea)) {
        ++numero;
        if (numero == 1 && linea.substr(0, 3) == "\xEF\xBB\xBF") linea.remove_prefix(3);
        if (Recortar(linea).empty()) continue;
        const Campos campos = Partir(linea);
        std::array<uint8_t, TablaSorteos::kAncho> d{};
        const QString fallo = LeerLinea(campos, idioma, d);
        const bool cabecera = primera && EsCabecera(campos);
        primera = false;
        if (fallo.isEmpty()) {
            r.sorteos.Anadir(Recortar(campos.valor[0]), d);
        } else if (!cabecera) {
            r.lineaError = numero;
            r.error = En(idioma).translate("HistorialSorteos", "línea ") + QString::number(numero) +
                      u": "_s + fallo;
            r.sorteos.Vaciar();
            return r;
        }
    }
    if (lineas.Fallo() != FalloLineas::Ninguno) {
        r.error = ErrorLectura(ruta, TextoFalloLineas(lineas.Fallo(), idioma), idioma);
        r.sorteos.Vaciar();
    } else if (r.sorteos.empty()) {
        r.error = En(idioma).translate("HistorialSorteos", "el fichero no tiene ningún sorteo");
    }
    return r;
}

}  // namespace zorvandia
