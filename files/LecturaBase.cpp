/*
 * Reads a BASE XML document into VistaBase and Estado. RecorrerSecciones passes every third-level
 * node to a callback. LectorSecciones dispatches each node by name to a section reader; every
 * reader records its failures in a RegistroErroresXML and closes its section with CerrarSeccion,
 * and Resultado collects the error text. CargarBase resets filter settings and counts before
 * reading. AvisarLecturaBase shows the outcome, and LeerCombinacionBase reads only the marks,
 * without the registry.
 */
#include "files/LecturaBase.h"

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/LecturaFiltros.h"
#include "files/ListasXML.h"
#include "files/RegistroErroresXML.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Both TIPO and ESTRELLAS accept 0..3.
constexpr int kPosicionesLista = 4;  // items of both reduction lists

class LectorSecciones {
  public:
    LectorSecciones(VistaBase& v, Estado& e) : v_(v), e_(e), r_(e.Idioma) {}

    // Names arrive upper-cased from RecorrerSecciones. Unknown sections are ignored without
    // recording a failure.
    void Seccion(const QDomNode& n, const QString& nombre) {
        if (nombre == u"COMBINACION"_s)
            Combinacion(n);
        else if (nombre == u"COMBINACIONGANADORA"_s)
            Ganadora(n);
        else if (nombre == u"BASEASCII"_s)
            BaseAscii(n);
        else if (nombre == u"REDUCCION"_s)
            Reduccion(n);
        else if (nombre == u"FILTROS"_s)
            LeerFiltrosXML(Hijos(n), e_, r_);
    }

    void ErrorFichero() {
        r_.AnotarErrorXML(Mensaje(Msj::ErrorAbrirFichero, e_.Idioma),
                          En(e_.Idioma).translate("LecturaBase", "FICHERO"));
    }

    // Valid only after the walk, because it copies the registry's accumulated errors into the
    // result.
    LecturaBase Resultado() {
        lectura_.ErroresXML = r_.ErroresXML();
        return lectura_;
    }

  private:
    template <typename Marcas>
    void Marcar(const QDomNode& n, const QString& atributo, Marcas& marcas) {
        const std::optional<QString> lista = r_.Valor(n, atributo);
        if (!lista) return;
        for (const QString& item : PartirLista(*lista)) {
            // Any value r_.Entero rejects is skipped here. A value outside 1..UltimaMarca(marcas)
            // is skipped silently; with 50 numbers, 0 and 51 mark nothing.
            const auto v = r_.Entero(item, -32768, 32767);
            // Values outside the grid are skipped without a failure.
            if (v && *v >= 1 && *v <= UltimaMarca(marcas)) marcas.set(static_cast<size_t>(*v - 1));
        }
    }

    void Combinacion(const QDomNode& n) {
        // With the origin from file the marks belong to the import, so the whole section is
        // skipped, including its CerrarSeccion.
        if (v_.desdeFichero) return;
        // The marks are cleared before reading, so any number the file does not list ends up
        // unmarked.
        v_.numeros.reset();
        v_.estrellas.reset();
        e_.BaseGuardada = false;
        for (const QDomNode& hijo : Hijos(n)) {
            const QString nombre = NombreNodo(hijo).toUpper();
            if (nombre == u"BASE_NUMEROS"_s)
                Marcar(hijo, u"numeros"_s, v_.numeros);
            else if (nombre == u"BASE_ESTRELLAS"_s)
                Marcar(hijo, u"estrellas"_s, v_.estrellas);
        }
        // Every failure in this section is reported under the translated name "NUMEROS", whichever
        // child caused it.
        r_.CerrarSeccion(En(e_.Idioma).translate("LecturaBase", "NUMEROS"));
    }

    void Ganadora(const QDomNode& n) {
        const QString seccion = En(e_.Idioma).translate("LecturaBase", "COMBINACION GANADORA");
        if (const std::optional<QString> valor = r_.Valor(n, u"valor"_s)) {
            const QStringList items = PartirLista(*valor);
            for (qsizetype i = 0; i < items.size(); ++i) {
                // Only as many items as CombinacionGanadora holds are kept; an extra item records
                // a failure and stops the loop.
                if (i >= static_cast<qsizetype>(e_.CombinacionGanadora.size())) {
                    r_.Fallo(En(e_.Idioma).translate("LecturaBase", "más de 7 valores"));
                    break;
                }
                auto v = r_.Entero(items[i], 0, 255);
                // An item that cannot be read leaves the previous value at that position.
                if (!v) continue;
                // Positions 5 and 6 are stars: a value above NumEstrellas() is stored as 0 and
                // noted, so 12 with 11 stars becomes 0. Positions 0..4 accept any value from 0 to
                // 255.
                if (i >= 5 && *v > NumEstrellas()) {
                    v = 0;
                    r_.AnotarErrorXML(En(e_.Idioma)
                                          .translate("LecturaBase", "ESTRELLAS MAYORES DE %1")
                                          .arg(NumEstrellas()),
                                      seccion);
                }
                e_.CombinacionGanadora[i] = static_cast<uint8_t>(*v);
            }
        }
        r_.CerrarSeccion(seccion);
    }

    void BaseAscii(const QDomNode& n) {
        if (v_.desdeFichero) return;
        if (const std::optional<QString> valor = r_.Valor(n, u"valor"_s)) {
            // An empty path means no imported origin; baseASCII drives the warning in
            // AvisarLecturaBase.
            lectura_.baseASCII = !valor->isEmpty();
            lectura_.rutaBaseASCII = *valor;
        }
        r_.CerrarSeccion(u"BASE ASCII"_s);
    }

    void Reduccion(const QDomNode& n) {
        const QString seccion = En(e_.Idioma).translate("LecturaBase", "REDUCCION");
        OpcionesReduccionTexto& o = v_.reduccion;
        for (const QDomNode& hijo : Hijos(n)) {
            const QString nombre = NombreNodo(hijo).toUpper();
            const auto entero = [&](int minimo, int maximo) {
                return r_.Entero(hijo, u"valor"_s, minimo, maximo);
            };
            if (nombre == u"TIPO"_s) {
                if (const auto v = entero(0, kPosicionesLista - 1))
                    o.tipo = static_cast<int16_t>(*v);
            } else if (nombre == u"PORCENTAJE"_s) {
                if (const auto v = r_.Valor(hijo, u"valor"_s)) o.porcentaje = *v;
            } else if (nombre == u"ACTIVARPORCENTAJE"_s) {
                // Any value except 1 selects the bet-count mode, so both 0 and 2 set
                // modoNumApuestas.
                if (const auto v = entero(-32768, 32767)) o.modoNumApuestas = *v != 1;
            } else if (nombre == u"NUAPUESTAS"_s) {
                if (const auto v = r_.Valor(hijo, u"valor"_s)) o.nColumnas = *v;
            } else if (nombre == u"ACTIVARCICLOS"_s) {
                if (const auto v = entero(0, 1)) o.ciclos = *v == 1;
            } else if (nombre == u"ALEATORIO"_s) {
                if (const auto v = entero(0, 1)) o.aleatorio = *v == 1;
            } else if (nombre == u"ESTRELLAS"_s) {
                // With the origin from file the star mode is forced to kEstrellasSecuencial,
                // whatever the file says.
                if (v_.desdeFichero)
                    v_.modoEstrellas = kEstrellasSecuencial;
                else if (const auto v = entero(0, kPosicionesLista - 1))
                    v_.modoEstrellas = static_cast<int16_t>(*v);
            }
            // This runs after each child of REDUCCION, not once at the end of the section.
            r_.CerrarSeccion(seccion);
        }
    }

    VistaBase& v_;
    Estado& e_;
    RegistroErroresXML r_;
    LecturaBase lectura_;
};

}  // namespace

void RecorrerSecciones(const DocumentoXML& documento,
                       const std::function<void(const QDomNode&, const QString&)>& seccion) {
    // Wrapper names are never checked.
    for (const QDomNode& n1 : Hijos(documento.Documento())) {
        // Nodes without children are skipped at the first two levels; every third-level node is
        // passed on, whatever it holds.
        if (!n1.hasChildNodes()) continue;
        for (const QDomNode& n2 : Hijos(n1)) {
            if (!n2.hasChildNodes()) continue;
            for (const QDomNode& n3 : Hijos(n2)) seccion(n3, NombreNodo(n3).toUpper());
        }
    }
}

LecturaBase LeerSeccionesBase(const DocumentoXML& documento, VistaBase& vista, Estado& estado) {
    LectorSecciones lector(vista, estado);
    RecorrerSecciones(documento,
                      [&](const QDomNode& n, const QString& nombre) { lector.Seccion(n, nombre); });
    // A parse error adds the FICHERO line after whatever sections were read.
    if (documento.ErrorAnalisis() != kXmlCorrecto) lector.ErrorFichero();
    return lector.Resultado();
}

bool LeerCombinacionBase(const DocumentoXML& documento, MarcasNumeros& numeros,
                         MarcasEstrellas& estrellas) {
    // Unlike the section readers, items here are trimmed and read with toInt, and failures leave
    // no record.
    const auto marcar = [](const QDomNode& n, const QString& atributo, auto& marcas) {
        for (const QString& item : PartirLista(Atributo(n, atributo).value_or(QString()))) {
            bool ok = false;
            const int v = item.trimmed().toInt(&ok);
            if (ok && v >= 1 && v <= UltimaMarca(marcas)) marcas.set(static_cast<size_t>(v - 1));
        }
    };
    bool hallada = false;
    RecorrerSecciones(documento, [&](const QDomNode& n, const QString& nombre) {
        if (nombre != u"COMBINACION"_s) return;
        // Each COMBINACION resets both mark sets, so when there are several, the last one decides
        // the marks.
        hallada = true;
        numeros.reset();
        estrellas.reset();
        for (const QDomNode& hijo : Hijos(n)) {
            const QString nombreHijo = NombreNodo(hijo).toUpper();
            if (nombreHijo == u"BASE_NUMEROS"_s)
                marcar(hijo, u"numeros"_s, numeros);
            else if (nombreHijo == u"BASE_ESTRELLAS"_s)
                marcar(hijo, u"estrellas"_s, estrellas);
        }
    });
    return hallada;
}

LecturaBase CargarBase(const QString& ruta, VistaBase& vista, Estado& estado) {
    // Defaults are restored first, so a filter missing from the file gets its defaults rather than
    // keeping earlier settings.
    InicializarFiltros(estado.Filtros);
    estado.EliminadasPorFiltro.fill(0);
    DocumentoXML documento;
    documento.CargarFichero(ruta);
    return LeerSeccionesBase(documento, vista, estado);
}

bool AvisarLecturaBase(const LecturaBase& lectura, Idioma idioma, Plataforma& plataforma) {
    if (!lectura.ErroresXML.isEmpty())
        plataforma.MostrarMensaje(
            Mensaje(Msj::ErroresAlAbrirBase, idioma) + u"\r\n\r\n"_s + lectura.ErroresXML,
            Icono::Error);
    // This warning is independent of the errors, so a load can show both messages.
    if (lectura.baseASCII)
        plataforma.MostrarMensaje(
            MensajeConMotivo(Msj::BaseImportadaDeASCII, idioma, lectura.rutaBaseASCII) + u"\r\n"_s +
                Mensaje(Msj::ImportarDeNuevoDesdeFichero, idioma),
            Icono::Aviso);
    return lectura.ErroresXML.isEmpty();
}

}  // namespace zorvandia
