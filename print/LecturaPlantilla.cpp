/*
 * Validates a slip model given as JSON bytes and turns it into a PlantillaBoleto, refusing it on
 * the first fault. LeerFicheroPlantilla reads at most one byte past the size cap and hands the
 * bytes to LeerPlantilla, which checks the JSON shape, repeated keys, the top-level key set, the
 * format and the version before LeerCuerpo reads the body. One Lector is passed through every
 * reader: it keeps the first message, and each reader returns false as soon as a check fails, so
 * later steps are skipped. A model is returned only when no fault was recorded.
 */
#include "print/LecturaPlantilla.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Juego.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/AperturaLectura.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Bounds for the slip's sides; kMaxLado also bounds every coordinate and box side that Rect reads.
constexpr int kMinLado = 1440;   // one inch
constexpr int kMaxLado = 28800;  // twenty inches
// Length limits in characters for the name and banner text (kMaxNombre) and for the code
// (kMaxCodigo).
constexpr int kMaxNombre = 60;
constexpr int kMaxCodigo = 12;
// The only value the "format" key may take.
const QString kFormato = u"zorvandia-slip-model"_s;

// The first key written twice in one object of a valid JSON text, decoded;
// empty when there is none. The parser keeps only one of the two values, so
// a repeated field would pass unseen.
QString ClaveRepetida(const QByteArray& json) {
    // One entry per open brace or bracket; esperaClave is true while the next string in an object
    // is a key, that is right after the brace or a comma, and false after a colon.
    struct Nivel {
        bool objeto;
        bool esperaClave;
        QSet<QString> claves;
    };
    // Called only on bytes that already parsed as valid JSON, so brackets balance and strings
    // close; the empty() checks only guard the stack.
    std::vector<Nivel> niveles;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            niveles.push_back({c == '{', c == '{', {}});
        } else if ((c == '}' || c == ']') && !niveles.empty()) {
            niveles.pop_back();
        } else if (c == ',' && !niveles.empty()) {
            // In an array objeto is false, so a comma there never makes a string count as a key.
            niveles.back().esperaClave = niveles.back().objeto;
        } else if (c == ':' && !niveles.empty()) {
            niveles.back().esperaClave = false;
        } else if (c == '"') {
            const qsizetype inicio = i;
            // Walks to the closing quote, jumping over the character after each backslash so an
            // escaped quote does not end the string.
            for (++i; i < json.size() && json[i] != '"'; ++i)
                if (json[i] == '\\') ++i;
            // Value strings and strings inside arrays are skipped without being decoded.
            if (niveles.empty() || !niveles.back().esperaClave) continue;
            // The key as the parser reads it, escapes and all.
            const QString clave =
                QJsonDocument::fromJson('[' + json.mid(inicio, i + 1 - inicio) + ']')
                    .array()
                    .at(0)
                    .toString();
            // Keys are compared after decoding, so a key written once plainly and once with an
            // escape counts as repeated, just as the parser would merge them.
            if (niveles.back().claves.contains(clave)) return clave;
            niveles.back().claves.insert(clave);
        }
    }
    return {};
}

// The strict reading of one document: the first fault found stays in
// `error` and every later step gives up.
class Lector {
  public:
    explicit Lector(Idioma idioma) : idioma_(idioma) {}
    const QString& Error() const { return error_; }
    // True until the first Fallo; every reader checks its own result, and this gives the overall
    // outcome.
    bool Bien() const { return error_.isEmpty(); }

    Idioma IdiomaLector() const { return idioma_; }

    // Keeps the first fault (`texto` already in the reader's language).
    bool Fallo(const QString& texto) {
        // Later faults are dropped; returning false lets callers write "return Fallo(...)".
        if (error_.isEmpty()) error_ = texto;
        return false;
    }

    // Only the named keys, the required ones present.
    bool Claves(const QJsonObject& objeto, const QString& donde, const QStringList& requeridas,
                const QStringList& opcionales = {}) {
        // Unknown keys are checked before missing ones, so a document with both reports the
        // unknown key.
        for (const QString& clave : objeto.keys())
            if (!requeridas.contains(clave) && !opcionales.contains(clave))
                return Fallo(En(idioma_)
                                 .translate("LecturaPlantilla", "campo desconocido «%1»")
                                 .arg(Ruta(donde, clave)));
        for (const QString& clave : requeridas)
            if (!objeto.contains(clave))
                return Fallo(En(idioma_)
                                 .translate("LecturaPlantilla", "falta el campo «%1»")
                                 .arg(Ruta(donde, clave)));
        return true;
    }

    std::optional<QJsonObject> Objeto(const QJsonValue& v, const QString& campo) {
        if (v.isObject()) return v.toObject();
        Fallo(En(idioma_).translate("LecturaPlantilla", "«%1» debe ser un objeto").arg(campo));
        return std::nullopt;
    }

    std::optional<QJsonArray> Lista(const QJsonValue& v, const QString& campo, int minimo,
                                    int maximo) {
        // Both size bounds are inclusive: Lista(v, c, 2, 2) accepts exactly two elements.
        if (v.isArray() && v.toArray().size() >= minimo && v.toArray().size() <= maximo)
            return v.toArray();
        Fallo(En(idioma_)
                  .translate("LecturaPlantilla", "«%1» debe ser una lista de %2 a %3 elementos")
                  .arg(campo)
                  .arg(minimo)
                  .arg(maximo));
        return std::nullopt;
    }

    std::optional<int> Entero(const QJsonValue& v, const QString& campo, int minimo, int maximo) {
        // The NaN default makes a non-number fail every comparison; 3.0 gives 3, while 3.5 or the
        // string "3" fail.
        const double d = v.toDouble(std::nan(""));
        if (v.isDouble() && d == std::floor(d) && d >= minimo && d <= maximo)
            return static_cast<int>(d);
        Fallo(En(idioma_)
                  .translate("LecturaPlantilla", "«%1» debe ser un número entero de %2 a %3")
                  .arg(campo)
                  .arg(minimo)
                  .arg(maximo));
        return std::nullopt;
    }

    std::optional<QString> Cadena(const QJsonValue& v, const QString& campo, int maximo) {
        const QString texto = v.toString();
        // Any control character anywhere refuses the text, as does an empty text or one longer
        // than maximo.
        const bool control = std::any_of(texto.begin(), texto.end(), [](QChar c) {
            return c.category() == QChar::Other_Control;
        });
        if (v.isString() && !texto.isEmpty() && texto.size() <= maximo && !control) return texto;
        Fallo(
            En(idioma_)
                .translate("LecturaPlantilla",
                           "«%1» debe ser un texto de 1 a %2 caracteres, sin caracteres de control")
                .arg(campo)
                .arg(maximo));
        return std::nullopt;
    }

    std::optional<uint32_t> Color(const QJsonValue& v, const QString& campo) {
        static const QRegularExpression patron(u"^#[0-9A-Fa-f]{6}$"_s);
        if (v.isString() && patron.match(v.toString()).hasMatch())
            return v.toString().mid(1).toUInt(nullptr, 16);
        Fallo(
            En(idioma_).translate("LecturaPlantilla", "«%1» debe ser un color #RRGGBB").arg(campo));
        return std::nullopt;
    }

    // [x, y, width, height], or [x, y] when `soloPunto`; every value whole
    // and in 0..kMaxLado, widths and heights at least 1.
    std::optional<QRect> Rect(const QJsonValue& v, const QString& campo, bool soloPunto = false) {
        const int n = soloPunto ? 2 : 4;
        const auto lista = Lista(v, campo, n, n);
        if (!lista) return std::nullopt;
        // Width and height default to 1, so a point [x, y] becomes a 1x1 box at x, y.
        int valores[4] = {0, 0, 1, 1};
        for (int k = 0; k < n; ++k) {
            const auto valor =
                Entero((*lista)[k], u"%1[%2]"_s.arg(campo).arg(k), k < 2 ? 0 : 1, kMaxLado);
            if (!valor) return std::nullopt;
            valores[k] = *valor;
        }
        return QRect(valores[0], valores[1], valores[2], valores[3]);
    }

    // A box of the slip: inside the slip's image.
    bool Dentro(const QRect& caja, const QSize& boleto, const QString& campo) {
        // QRect::contains(QRect) holds only when the box lies wholly inside: on a 2000-wide slip,
        // a box at x 1990 with width 20 ends past the edge and fails.
        if (QRect(QPoint(0, 0), boleto).contains(caja)) return true;
        return Fallo(
            En(idioma_).translate("LecturaPlantilla", "«%1» se sale del boleto").arg(campo));
    }

    static QString Ruta(const QString& donde, const QString& clave) {
        // At the top level donde is empty, so the message names the key alone, such as "size";
        // inside an object it gives "banner.text".
        return donde.isEmpty() ? clave : donde + u'.' + clave;
    }

  private:
    Idioma idioma_;
    QString error_;
};

// The boxes of one kind in every block: a grid from the block's corner,
// filled down its columns ("down": boxes a column) or along its rows
// ("across": boxes a row).
bool LeerRejilla(Lector& l, const QJsonValue& valor, const QString& campo, int maximo,
                 const std::vector<QPoint>& bloques, const QSize& boleto,
                 std::vector<std::vector<QRect>>& cajas) {
    const auto objeto = l.Objeto(valor, campo);
    if (!objeto ||
        !l.Claves(*objeto, campo, {u"count"_s, u"first"_s, u"step"_s}, {u"down"_s, u"across"_s}))
        return false;
    const bool abajo = objeto->contains(u"down"_s);
    // Having both "down" and "across", or neither, is refused.
    if (abajo == objeto->contains(u"across"_s))
        return l.Fallo(
            En(l.IdiomaLector())
                .translate("LecturaPlantilla", "«%1» debe tener «down» o «across», solo uno")
                .arg(campo));
    // Each read runs only when the one before succeeded, so a single message names the first bad
    // field.
    const auto cuenta = l.Entero((*objeto)[u"count"_s], campo + u".count"_s, 0, maximo);
    const auto primera = cuenta ? l.Rect((*objeto)[u"first"_s], campo + u".first"_s) : std::nullopt;
    const auto paso =
        primera ? l.Rect((*objeto)[u"step"_s], campo + u".step"_s, true) : std::nullopt;
    const QString claveLinea = abajo ? u"down"_s : u"across"_s;
    const auto linea =
        paso ? l.Entero((*objeto)[claveLinea], campo + u'.' + claveLinea, 1, std::max(*cuenta, 1))
             : std::nullopt;
    if (!linea) return false;
    // Replaces any previous content with one vector of boxes per block.
    cajas.assign(bloques.size(), {});
    for (size_t b = 0; b < bloques.size(); ++b) {
        for (int k = 0; k < *cuenta; ++k) {
            // With count 10 and down 5, box k 7 is column 1, row 2; with across 5 it is column 2,
            // row 1. Each box is first moved by the block's corner plus step.x per column and
            // step.y per row.
            const int columna = abajo ? k / *linea : k % *linea;
            const int fila = abajo ? k % *linea : k / *linea;
            const QRect caja =
                primera->translated(bloques[b] + QPoint(paso->x() * columna, paso->y() * fila));
            // The message counts boxes and blocks from 1.
            if (!l.Dentro(caja, boleto, u"%1 %2 (block %3)"_s.arg(campo).arg(k + 1).arg(b + 1)))
                return false;
            cajas[b].push_back(caja);
        }
    }
    return true;
}

// A list of boxes, each inside the slip.
bool LeerCajas(Lector& l, const QJsonValue& valor, const QString& campo, int maximo,
               const QSize& boleto, std::vector<QRect>& cajas) {
    // A list may hold from 0 to maximo boxes; the boxes are appended to cajas in file order.
    const auto lista = l.Lista(valor, campo, 0, maximo);
    if (!lista) return false;
    for (qsizetype k = 0; k < lista->size(); ++k) {
        const QString nombre = u"%1[%2]"_s.arg(campo).arg(k);
        const auto caja = l.Rect((*lista)[k], nombre);
        if (!caja || !l.Dentro(*caja, boleto, nombre)) return false;
        cajas.push_back(*caja);
    }
    return true;
}

bool LeerCabecera(Lector& l, const QJsonValue& valor, const QSize& boleto, PlantillaBoleto& p) {
    const auto objeto = l.Objeto(valor, u"header"_s);
    const QStringList claves{u"name"_s, u"slip"_s, u"web"_s, u"model"_s};
    if (!objeto || !l.Claves(*objeto, u"header"_s, claves)) return false;
    // destinos follows the order of claves, so each header box lands in its matching field.
    QRect* destinos[] = {&p.cabeceraNombre, &p.cabeceraBoleto, &p.cabeceraWeb, &p.cabeceraModelo};
    for (qsizetype k = 0; k < claves.size(); ++k) {
        const QString nombre = u"header."_s + claves[k];
        const auto caja = l.Rect((*objeto)[claves[k]], nombre);
        if (!caja || !l.Dentro(*caja, boleto, nombre)) return false;
        *destinos[k] = *caja;
    }
    return true;
}

bool LeerBanner(Lector& l, const QJsonValue& valor, PlantillaBoleto& p) {
    const auto objeto = l.Objeto(valor, u"banner"_s);
    if (!objeto || !l.Claves(*objeto, u"banner"_s, {u"text"_s, u"background"_s, u"color"_s}))
        return false;
    // p is written only after all three banner values have been read.
    const auto texto = l.Cadena((*objeto)[u"text"_s], u"banner.text"_s, kMaxNombre);
    const auto fondo =
        texto ? l.Color((*objeto)[u"background"_s], u"banner.background"_s) : std::nullopt;
    const auto letra = fondo ? l.Color((*objeto)[u"color"_s], u"banner.color"_s) : std::nullopt;
    if (!letra) return false;
    p.banner = *texto;
    p.fondoBanner = *fondo;
    p.letraBanner = *letra;
    return true;
}

bool LeerMarcas(Lector& l, const QJsonObject& raiz, const QSize& boleto, PlantillaBoleto& p) {
    // Marks are read first because inkedMarks is bounded by their count; with no marks, inkedMarks
    // must be empty.
    if (!LeerCajas(l, raiz[u"marks"_s], u"marks"_s, kMaxMarcasPlantilla, boleto, p.marcas))
        return false;
    const auto entintadas =
        l.Lista(raiz[u"inkedMarks"_s], u"inkedMarks"_s, 0, static_cast<int>(p.marcas.size()));
    if (!entintadas) return false;
    for (qsizetype k = 0; k < entintadas->size(); ++k) {
        // Each entry is a mark's position in "marks", counted from 1.
        const auto marca = l.Entero((*entintadas)[k], u"inkedMarks[%1]"_s.arg(k), 1,
                                    static_cast<int>(p.marcas.size()));
        if (!marca) return false;
        p.entintadas.push_back(*marca);
    }
    return LeerCajas(l, raiz[u"squares"_s], u"squares"_s, kMaxCuadradosPlantilla, boleto,
                     p.cuadrados);
}

bool LeerCuerpo(Lector& l, const QJsonObject& raiz, PlantillaBoleto& p) {
    const auto nombre = l.Cadena(raiz[u"name"_s], u"name"_s, kMaxNombre);
    const auto codigo = nombre ? l.Cadena(raiz[u"code"_s], u"code"_s, kMaxCodigo) : std::nullopt;
    const auto tamano = codigo ? l.Lista(raiz[u"size"_s], u"size"_s, 2, 2) : std::nullopt;
    const auto ancho =
        tamano ? l.Entero((*tamano)[0], u"size[0]"_s, kMinLado, kMaxLado) : std::nullopt;
    const auto alto =
        ancho ? l.Entero((*tamano)[1], u"size[1]"_s, kMinLado, kMaxLado) : std::nullopt;
    // p is left untouched until name, code and both sides of the size are valid.
    if (!alto) return false;
    p.nombre = *nombre;
    p.codigo = *codigo;
    // The banner text defaults to the name; LeerBanner overwrites it when a banner is given.
    p.banner = *nombre;
    p.ancho = *ancho;
    p.alto = *alto;
    const QSize boleto(p.ancho, p.alto);
    if (raiz.contains(u"banner"_s) && !LeerBanner(l, raiz[u"banner"_s], p)) return false;

    const auto lista =
        l.Lista(raiz[u"blocks"_s], u"blocks"_s, kBloquesPlantilla, kBloquesPlantilla);
    if (!lista) return false;
    std::vector<QPoint> bloques;
    for (qsizetype b = 0; b < lista->size(); ++b) {
        // Each corner is read as a point, and only its top-left is kept.
        const auto esquina = l.Rect((*lista)[b], u"blocks[%1]"_s.arg(b), true);
        if (!esquina) return false;
        bloques.push_back(esquina->topLeft());
    }
    // The && chain stops at the first failure, in the order numbers, stars, marks, header.
    return LeerRejilla(l, raiz[u"numbers"_s], u"numbers"_s, kMaxNumeros, bloques, boleto,
                       p.numeros) &&
           LeerRejilla(l, raiz[u"stars"_s], u"stars"_s, kMaxCajasEstrella, bloques, boleto,
                       p.estrellas) &&
           LeerMarcas(l, raiz, boleto, p) && LeerCabecera(l, raiz[u"header"_s], boleto, p);
}

}  // namespace

QString EnFicheroPlantilla(const QString& ruta, const QString& fallo, Idioma idioma) {
    return En(idioma)
        .translate("LecturaPlantilla", "Modelo de boleto «%1»: %2")
        .arg(ValorLegible(ruta, 200), fallo);
}

std::optional<PlantillaBoleto> LeerPlantilla(const QByteArray& bytes, const QString& id,
                                             Idioma idioma, QString& error) {
    Lector l(idioma);
    QJsonParseError analisis;
    const QJsonDocument documento = QJsonDocument::fromJson(bytes, &analisis);
    PlantillaBoleto p;
    p.id = id;
    // A parse failure gives a null document; the message carries the parser's reason and the byte
    // offset.
    if (documento.isNull()) {
        l.Fallo(En(l.IdiomaLector())
                    .translate("LecturaPlantilla", "no es JSON válido (%1 en el byte %2)")
                    .arg(analisis.errorString())
                    .arg(analisis.offset));
    } else if (!documento.isObject()) {
        l.Fallo(
            En(l.IdiomaLector()).translate("LecturaPlantilla", "el documento debe ser un objeto"));
    } else if (const QString repetida = ClaveRepetida(bytes); !repetida.isEmpty()) {
        l.Fallo(En(l.IdiomaLector())
                    .translate("LecturaPlantilla", "campo repetido «%1»")
                    .arg(ValorLegible(repetida)));
    } else {
        const QJsonObject raiz = documento.object();
        // The key set is checked before any value, so an unknown or missing key is reported ahead
        // of bad contents.
        if (l.Claves(
                raiz, {},
                {u"format"_s, u"version"_s, u"name"_s, u"code"_s, u"size"_s, u"blocks"_s,
                 u"numbers"_s, u"stars"_s, u"marks"_s, u"inkedMarks"_s, u"squares"_s, u"header"_s},
                {u"banner"_s})) {
            // A non-string format reads as an empty string and so fails this comparison.
            if (raiz[u"format"_s].toString() != kFormato)
                l.Fallo(En(l.IdiomaLector())
                            .translate("LecturaPlantilla", "«format» debe ser \"%1\"")
                            .arg(kFormato));
            else if (l.Entero(raiz[u"version"_s], u"version"_s, 1, 1))
                LeerCuerpo(l, raiz, p);
        }
    }
    // p already carries the id, but it is returned only when no step recorded a fault.
    if (l.Bien()) return p;
    error = l.Error();
    return std::nullopt;
}

std::optional<PlantillaBoleto> LeerFicheroPlantilla(const QString& ruta, Idioma idioma,
                                                    QString& error) {
    QFile fichero(ruta);
    QString motivo;
    if (!AbrirLectura(fichero, motivo)) {
        error = EnFicheroPlantilla(
            ruta, En(idioma).translate("LecturaPlantilla", "no se puede leer (") + motivo + u')',
            idioma);
        return std::nullopt;
    }
    // Read past the cap by one byte at most: a larger file (or an endless
    // device) is refused without holding more.
    QByteArray bytes;
    // Each read asks for at most the bytes left up to cap + 1, so with a 65536 cap the loop stops
    // holding 65537 bytes at most, or earlier at end of file.
    while (bytes.size() <= kMaxBytesPlantilla) {
        const QByteArray trozo = fichero.read(kMaxBytesPlantilla + 1 - bytes.size());
        if (trozo.isEmpty()) break;
        bytes += trozo;
    }
    // Holding more than the cap means the file is larger than allowed, and it is refused without
    // parsing.
    if (bytes.size() > kMaxBytesPlantilla) {
        error = EnFicheroPlantilla(
            ruta, En(idioma).translate("LecturaPlantilla", "ocupa más de 64 KiB"), idioma);
        return std::nullopt;
    }
    QString fallo;
    // The id is the file name without its last suffix: "modelo.a.json" gives "modelo.a".
    auto plantilla = LeerPlantilla(bytes, QFileInfo(ruta).completeBaseName(), idioma, fallo);
    if (!plantilla) error = EnFicheroPlantilla(ruta, fallo, idioma);
    return plantilla;
}

}  // namespace zorvandia
