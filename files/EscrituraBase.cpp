/*
 * Builds the text of a BASE document by appending one element per line to a string, with every
 * attribute value escaped and every line ended by CR LF. EscribirBaseXML drives the walk: the
 * generation data and the marked numbers and stars, the winning combination and the ASCII path,
 * then each filter, and last the reduction options. EscribirFiltro takes the field table of a
 * filter and passes each field through EscribirCampo and EscribirElementos. The table supplies the
 * element names, the index attributes, the containers and the form of the values. The nesting of
 * the output depends on every Abrir being matched by a Cerrar in reverse order.
 */
#include "files/EscrituraBase.h"

#include <utility>
#include <vector>

#include "files/CamposFiltros.h"
#include "files/LecturaFiltros.h"
#include "files/ListasXML.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

using Atributos = std::vector<std::pair<QString, QString>>;

// Builds the document text line by line.
class Escritor {
  public:
    // The closing tag only comes from a later Cerrar with the same name, so callers must close
    // containers in the reverse order of opening them.
    void Abrir(const QString& nombre, const Atributos& atributos = {}) {
        Linea(u'<' + nombre + Lista(atributos) + u'>');
    }
    void Cerrar(const QString& nombre) { Linea(u"</"_s + nombre + u'>'); }
    // An element without children: "' />", or "'/>" when `junto`.
    void Vacio(const QString& nombre, const Atributos& atributos, bool junto = false) {
        // The two empty forms differ only by the space before "/>", and each element keeps the
        // form it is called with.
        Linea(u'<' + nombre + Lista(atributos) + (junto ? u"/>"_s : u" />"_s));
    }
    QString Texto() const { return texto_; }

  private:
    // Each attribute gets a leading space and single quotes around its escaped value, in vector
    // order, so the order of the pairs is the order in the file; {{"numero","3"}} gives "
    // numero='3'".
    static QString Lista(const Atributos& atributos) {
        QString t;
        for (const auto& [nombre, valor] : atributos)
            t += u' ' + nombre + u"='"_s + EscaparAtributo(valor) + u'\'';
        return t;
    }
    // Every line, the last one included, ends in CR LF.
    void Linea(const QString& linea) { texto_ += linea + u"\r\n"_s; }

    QString texto_;
};

// Any type with size() and test(i) works, such as a bitset; the set positions come out 1-based and
// comma-joined. Bits 0, 2 and 4 set give "1,3,5", and no bit set gives an empty string.
template <typename Marcas>
QString ListaMarcas(const Marcas& marcas) {
    QStringList lista;
    for (size_t i = 0; i < marcas.size(); ++i)
        if (marcas.test(i)) lista.append(QString::number(i + 1));
    return lista.join(u',');
}

QString Numero(int valor) {
    return QString::number(valor);
}

// The related groups in use: for each, its subgroups up to the last one with
// numbers and its conditions in use.
void EscribirRelacionados(Escritor& e, const ConfiguracionFiltros& f) {
    // Subgroups and condition blocks share one numbering, four slots per group: group g, subgroup
    // s is slot (g-1)*4+s, so group 2, subgroup 1 is slot 5.
    for (int g = 1; g <= kNumBloques; ++g) {
        // Subgroups are read back by position, so an empty subgroup before the
        // last one with numbers is written too (as an empty list): skipping it
        // would move the later ones up on loading.
        int ultimo = 0;
        // ultimo ends as the last subgroup with numbers: with numbers in subgroups 1 and 3 it is
        // 3, and subgroup 2 is written with an empty numeros.
        for (int s = 1; s <= 4; ++s)
            if (!ListaIndices(f.SubgruposNumeros[(g - 1) * 4 + s], 1, kMaxNumeros).isEmpty())
                ultimo = s;
        // A group whose subgroups all lack numbers is skipped whole, even when some of its blocks
        // have hit conditions.
        if (ultimo == 0) continue;
        e.Abrir(u"grupo"_s, {{u"numero"_s, Numero(g)}});
        e.Abrir(u"subgrupos"_s);
        for (int s = 1; s <= ultimo; ++s) {
            const int slot = (g - 1) * 4 + s;
            e.Vacio(u"subgrupo"_s,
                    {{u"numero"_s, Numero(slot)},
                     {u"numeros"_s, ListaIndices(f.SubgruposNumeros[slot], 1, kMaxNumeros)}});
        }
        e.Cerrar(u"subgrupos"_s);
        e.Abrir(u"condiciones"_s);
        for (int b = 1; b <= 4; ++b) {
            // Hit conditions are counts from 0 to 5. A block without any is left out, and each one
            // written carries its block number.
            const QString aciertos = ListaIndices(f.CondicionesAciertos[(g - 1) * 4 + b], 0, 5);
            if (!aciertos.isEmpty())
                e.Vacio(u"aciertos"_s, {{u"bloque"_s, Numero(b)}, {u"valores"_s, aciertos}});
        }
        e.Cerrar(u"condiciones"_s);
        e.Cerrar(u"grupo"_s);
    }
}

// The elements of one field at index i, after the attributes `indice`.
void EscribirElementos(Escritor& e, const CampoFiltro& c, const ConfiguracionFiltros& f, int i,
                       const Atributos& indice) {
    // c.elemento can be null, and then the element name is empty.
    const QString elemento = c.elemento ? QString::fromUtf16(c.elemento) : QString();
    // Copies the index attributes and appends one more, so an index attribute always comes before
    // the value attribute.
    const auto con = [&](const QString& nombre, const QString& valor) {
        Atributos a = indice;
        a.emplace_back(nombre, valor);
        return a;
    };
    switch (c.forma) {
        case Forma::Cuentas:
        case Forma::ParesImpares:
            // Both forms hold counts from 0 to 5, so they share one list form.
            e.Vacio(elemento, con(u"valores"_s, ListaIndices(c.cuentas.deConst(f, i), 0, 5)));
            break;
        case Forma::Numeros:
            e.Vacio(elemento,
                    con(u"valores"_s, ListaIndices(c.numeros.deConst(f, i), 1, kMaxNumeros)));
            break;
        case Forma::SieteFiguras:
            e.Vacio(elemento, con(u"valores"_s, ListaSieteValores(c.figuras.deConst(f, i))), true);
            break;
        case Forma::MinimoMaximo:
            // Two elements, named by appending "Minima" and "Maxima" to the field's element name.
            e.Vacio(elemento + u"Minima"_s, con(u"valor"_s, Numero(c.minimo.leer(f, i))));
            e.Vacio(elemento + u"Maxima"_s, con(u"valor"_s, Numero(c.maximo.leer(f, i))));
            break;
        case Forma::SiNo:
            // The yes/no value is kept in the minimum slot.
            e.Vacio(elemento, con(u"valor"_s, Numero(c.minimo.leer(f, i))));
            break;
        case Forma::Suma:
            // Both bounds go into one attribute as "min-max": minimum 90 and maximum 140 give
            // suma='90-140', in the joined "/>" form.
            e.Vacio(
                elemento,
                con(u"suma"_s, Numero(c.minimo.leer(f, i)) + u'-' + Numero(c.maximo.leer(f, i))),
                true);
            break;
        case Forma::Relacionados:
            // The related groups ignore i and the field's element name and write their own grupo
            // structure from the whole configuration.
            EscribirRelacionados(e, f);
            break;
        case Forma::Linea:
            break;
    }
}

// A field: once, or once per index (inside its container when it has one).
void EscribirCampo(Escritor& e, const CampoFiltro& c, const ConfiguracionFiltros& f, int g) {
    // A field without an index attribute is written once, with g as its index (0 when the filter
    // has no groups).
    if (!c.indice) return EscribirElementos(e, c, f, g, {});
    if (c.contenedor) e.Abrir(QString::fromUtf16(c.contenedor));
    // One set of elements per i from desde to hasta inclusive, each tagged with the index
    // attribute: desde 1 and hasta 3 give three sets, tagged 1, 2 and 3. The container, when there
    // is one, wraps all of them.
    for (int i = c.desde; i <= c.hasta; ++i)
        EscribirElementos(e, c, f, i, {{QString::fromUtf16(c.indice), Numero(i)}});
    if (c.contenedor) e.Cerrar(QString::fromUtf16(c.contenedor));
}

void EscribirFiltro(Escritor& e, const Estado& estado, int k) {
    const ConfiguracionFiltros& f = estado.Filtros;
    const TablaFiltro& tabla = CamposDe(FiltroDe(k));
    e.Abrir(u"Filtro"_s, {{u"nombre"_s, NombreFiltroXML(FiltroDe(k))},
                          {u"activado"_s, Numero(estado.Activados[k])}});
    const GruposDeFiltro& grupos = tabla.grupos;
    // Without a group element the fields are written once with group 0. Otherwise every field is
    // repeated inside a group element numbered g, for each g from 1 to cuantos that GrupoEnUso
    // accepts.
    if (!grupos.elemento) {
        for (const CampoFiltro& c : tabla.campos) EscribirCampo(e, c, f, 0);
    } else {
        // Only the groups in use are written.
        for (int g = 1; g <= grupos.cuantos; ++g) {
            if (!GrupoEnUso(tabla, f, g)) continue;
            e.Abrir(QString::fromUtf16(grupos.elemento),
                    {{QString::fromUtf16(grupos.numero), Numero(g)}});
            for (const CampoFiltro& c : tabla.campos) EscribirCampo(e, c, f, g);
            e.Cerrar(QString::fromUtf16(grupos.elemento));
        }
    }
    e.Cerrar(u"Filtro"_s);
}

void EscribirReduccion(Escritor& e, const VistaBase& v) {
    const OpcionesReduccionTexto& r = v.reduccion;
    e.Abrir(u"Reduccion"_s);
    // A negative tipo leaves descripcion empty but still writes its number in valor.
    e.Vacio(u"Tipo"_s, {{u"descripcion"_s, r.tipo < 0 ? QString() : TextoGarantia(r.tipo)},
                        {u"valor"_s, Numero(r.tipo)}});
    e.Vacio(u"Porcentaje"_s, {{u"valor"_s, r.porcentaje}});
    // ActivarPorcentaje is the inverse of modoNumApuestas: "0" when the bet-count mode is chosen,
    // "1" otherwise.
    e.Vacio(u"ActivarPorcentaje"_s, {{u"valor"_s, r.modoNumApuestas ? u"0"_s : u"1"_s}});
    e.Vacio(u"NuApuestas"_s, {{u"valor"_s, r.nColumnas}});
    e.Vacio(u"ActivarCiclos"_s, {{u"valor"_s, Numero(r.ciclos)}});
    e.Vacio(u"Aleatorio"_s, {{u"valor"_s, Numero(r.aleatorio)}});
    e.Vacio(u"Estrellas"_s, {{u"descripcion"_s, TextoModoEstrellas(v.modoEstrellas)},
                             {u"valor"_s, Numero(v.modoEstrellas)}});
    e.Cerrar(u"Reduccion"_s);
}

}  // namespace

// A mode matching none of the four constants gives an empty text, so the Estrellas descripcion is
// empty while valor still carries the number.
QString TextoModoEstrellas(int16_t modo) {
    switch (modo) {
        case kEstrellasTodosLosPares:
            return u"2 (n)"_s;
        case kEstrellasConsecutivas:
            return u"1 (n-1)"_s;
        case kEstrellasAlAzar:
            return u"Random"_s;
        case kEstrellasSecuencial:
            return u"Secuential"_s;
        default:
            return {};
    }
}

QString EscribirBaseXML(const VistaBase& vista, const Estado& estado, const QDateTime& momento,
                        const QLocale& locale) {
    Escritor e;
    e.Abrir(u"XML"_s);
    e.Abrir(u"BASE"_s);
    // fecha follows the locale's short date format, while hora always uses the fixed 24-hour form
    // HH:mm:ss.
    e.Vacio(u"DatosGeneracionFicheroXML"_s,
            {{u"fecha"_s, locale.toString(momento.date(), QLocale::ShortFormat)},
             {u"hora"_s, momento.time().toString(u"HH:mm:ss"_s)}},
            true);
    e.Vacio(u"Programa"_s, {{u"nombre"_s, QString::fromUtf16(kNombrePrograma)},
                            {u"version"_s, QString::fromUtf16(kVersionPrograma)}});
    e.Abrir(u"Combinacion"_s);
    e.Vacio(u"Base_Numeros"_s, {{u"numeros"_s, ListaMarcas(vista.numeros)}}, true);
    // The 12-star game says so in one more attribute; an 11-star file keeps its bytes.
    Atributos estrellas{{u"estrellas"_s, ListaMarcas(vista.estrellas)}};
    // At the classic star count only estrellas is written; any other count adds maximo with that
    // count.
    if (NumEstrellas() != kEstrellasJuegoClasico)
        estrellas.push_back({u"maximo"_s, Numero(NumEstrellas())});
    e.Vacio(u"Base_Estrellas"_s, estrellas, true);
    e.Cerrar(u"Combinacion"_s);
    QStringList ganadora;
    // Each value of the winning combination is written as a decimal number, comma-joined in stored
    // order.
    for (const uint8_t v : estado.CombinacionGanadora) ganadora.append(Numero(v));
    e.Vacio(u"CombinacionGanadora"_s, {{u"valor"_s, ganadora.join(u',')}});
    e.Vacio(u"BaseASCII"_s, {{u"valor"_s, vista.rutaASCII}});
    e.Abrir(u"Filtros"_s);
    // Every filter from 0 to kNumFiltros-1 is written in index order, whether it is activated or
    // not.
    for (int k = 0; k < kNumFiltros; ++k) EscribirFiltro(e, estado, k);
    e.Cerrar(u"Filtros"_s);
    EscribirReduccion(e, vista);
    e.Cerrar(u"BASE"_s);
    e.Cerrar(u"XML"_s);
    return e.Texto();
}

}  // namespace zorvandia
