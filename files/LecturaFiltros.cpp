/*
 * Reads the FILTROS section into Estado::Filtros, using the per-filter field tables from CamposDe.
 * LeerFiltrosXML matches each child by its nombre attribute, reads activado, passes the element to
 * LectorFiltro and closes one error section per filter. LectorFiltro walks the child elements and
 * routes each one through the table's fields. Grouped filters first go through a numbered group
 * element. Repeated fields take their slot from an index attribute or from their position in a
 * container, and related groups use their own layout. Values pass range checks in
 * RegistroErroresXML before the field accessors store them.
 */
#include "files/LecturaFiltros.h"

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/CamposFiltros.h"
#include "files/DocumentoXML.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Children of a node that are elements, with their upper-cased names.
template <typename F>
void PorCadaElemento(const QDomNode& nodo, F&& f) {
    for (const QDomNode& hijo : Hijos(nodo))
        if (hijo.isElement()) f(hijo, NombreNodo(hijo).toUpper());
}

// Whether the (upper-cased) element name is the table's `nombre`.
bool Es(const QString& elemento, QStringView nombre) {
    // A null table name means the field has no element of that kind, so it never matches. Names
    // are compared upper-cased because element names arrive upper-cased.
    return !nombre.isNull() && elemento == nombre.toString().toUpper();
}

class LectorFiltro {
  public:
    LectorFiltro(ConfiguracionFiltros& f, RegistroErroresXML& r) : f_(f), r_(r) {}

    void Leer(int k, const QDomNode& filtro) {
        const TablaFiltro& tabla = CamposDe(FiltroDe(k));
        PorCadaElemento(filtro, [&](const QDomNode& hijo, const QString& nombre) {
            // With a group element in the table, fields are searched only inside groups; otherwise
            // every field is tried against each child, with slot 0.
            if (tabla.grupos.elemento)
                Grupo(tabla, hijo, nombre);
            else
                for (const CampoFiltro& c : tabla.campos) Campo(c, hijo, nombre, 0);
        });
    }

  private:
    // A group element: without a valid number its children have nowhere to go.
    void Grupo(const TablaFiltro& tabla, const QDomNode& n, const QString& nombre) {
        const GruposDeFiltro& grupos = tabla.grupos;
        if (!Es(nombre, grupos.elemento)) return;
        // A missing group number, or one outside 1..grupos.cuantos, skips the whole group,
        // including all its children.
        const auto g = r_.Entero(n, QString::fromUtf16(grupos.numero), 1, grupos.cuantos);
        if (!g) return;
        PorCadaElemento(n, [&](const QDomNode& hijo, const QString& sub) {
            for (const CampoFiltro& c : tabla.campos) Campo(c, hijo, sub, *g);
        });
    }

    // The element `n` if it is field c's (at index g when not repeated).
    void Campo(const CampoFiltro& c, const QDomNode& n, const QString& nombre, int g) {
        // Related groups handle the element themselves, and g does not apply to them.
        if (c.forma == Forma::Relacionados) return Relacionados(n, nombre);
        if (c.forma == Forma::MinimoMaximo) {
            const QString base = QString::fromUtf16(c.elemento);
            // A min/max field reads two sibling elements named after its element, XMinima and
            // XMaxima, each into its own accessor.
            if (Es(nombre, base + u"Minima"_s))
                Entero(n, u"valor"_s, c, c.minimo, g);
            else if (Es(nombre, base + u"Maxima"_s))
                Entero(n, u"valor"_s, c, c.maximo, g);
            return;
        }
        if (c.contenedor) {
            // The children of the container count by their index, whatever their names.
            if (Es(nombre, c.contenedor))
                PorCadaElemento(n,
                                [&](const QDomNode& hijo, const QString&) { Repetido(c, hijo); });
        } else if (Es(nombre, c.elemento)) {
            // With an index attribute the slot comes from that attribute, not from g.
            if (c.indice)
                Repetido(c, n);
            else
                Valor(c, n, g);
        }
    }

    void Repetido(const CampoFiltro& c, const QDomNode& n) {
        // An index outside c.desde..c.hasta skips the element.
        if (const auto i = r_.Entero(n, QString::fromUtf16(c.indice), c.desde, c.hasta))
            Valor(c, n, *i);
    }

    void Valor(const CampoFiltro& c, const QDomNode& n, int i) {
        switch (c.forma) {
            case Forma::Cuentas:
            case Forma::ParesImpares:
                // Counts and odd/even fields store flags for 0..5; Numeros fields store flags for
                // the numbers 1..kMaxNumeros.
                r_.Banderas(n, u"valores"_s, c.cuentas.de(f_, i).data(), 0, 5);
                break;
            case Forma::Numeros:
                r_.Banderas(n, u"valores"_s, c.numeros.de(f_, i).data(), 1, kMaxNumeros);
                break;
            case Forma::SieteFiguras:
                r_.SieteValores(n, u"valores"_s, c.figuras.de(f_, i));
                break;
            case Forma::SiNo:
                Entero(n, u"valor"_s, c, c.minimo, i);
                break;
            case Forma::Suma:
                // One attribute holds both bounds; minimum and maximum are set together, and only
                // when Rango accepts them.
                if (const auto suma = r_.Rango(n, u"suma"_s, c.limiteMinimo, c.limiteMaximo)) {
                    c.minimo.fijar(f_, i, suma->first);
                    c.maximo.fijar(f_, i, suma->second);
                }
                break;
            case Forma::MinimoMaximo:
            case Forma::Relacionados:
            case Forma::Linea:
                break;
        }
    }

    void Entero(const QDomNode& n, const QString& atributo, const CampoFiltro& c,
                const AccesoEntero& campo, int i) {
        if (const auto v = r_.Entero(n, atributo, c.limiteMinimo, c.limiteMaximo))
            campo.fijar(f_, i, *v);
    }

    void Cuentas(const QDomNode& n, Flags6& tabla) {
        r_.Banderas(n, u"valores"_s, tabla.data(), 0, 5);
    }

    // Subgroups are placed by their position among the children of
    // `subgrupos`, not by their `numero`; a fifth one would spill into the
    // next group's slots and is refused.
    void Relacionados(const QDomNode& n, const QString& nombre) {
        if (nombre != u"GRUPO"_s) return;
        const auto g = r_.Entero(n, u"numero"_s, 1, kNumBloques);
        if (!g) return;
        // Each group owns a block of slots starting at (g-1)*4, so group 2 starts at 4.
        const int base = (*g - 1) * 4;
        PorCadaElemento(n, [&](const QDomNode& hijo, const QString& sub) {
            if (sub == u"SUBGRUPOS"_s) {
                int posicion = 0;
                PorCadaElemento(hijo, [&](const QDomNode& subgrupo, const QString&) {
                    // posicion is counted before use, so subgroups fill slots base+1 to base+4;
                    // condition blocks 1..4 likewise use base+1 to base+4.
                    if (++posicion > 4) {
                        r_.Fallo(
                            En(r_.Idioma())
                                .translate("LecturaFiltros", "más de 4 subgrupos en el grupo %1")
                                .arg(*g));
                        return;
                    }
                    r_.Banderas(subgrupo, u"numeros"_s, f_.SubgruposNumeros[base + posicion].data(),
                                1, kMaxNumeros);
                });
            } else if (sub == u"CONDICIONES"_s) {
                PorCadaElemento(hijo, [&](const QDomNode& aciertos, const QString& nombreAciertos) {
                    if (nombreAciertos != u"ACIERTOS"_s) return;
                    if (const auto b = r_.Entero(aciertos, u"bloque"_s, 1, 4))
                        Cuentas(aciertos, f_.CondicionesAciertos[base + *b]);
                });
            }
        });
    }

    ConfiguracionFiltros& f_;
    RegistroErroresXML& r_;
};

// Returns -1 when no filter has this XML name.
int IndiceFiltro(const QString& nombre) {
    for (int k = 0; k < kNumFiltros; ++k)
        if (nombre == NombreFiltroXML(FiltroDe(k))) return k;
    return -1;
}

}  // namespace

void LeerFiltrosXML(const QList<QDomNode>& hijos, Estado& estado, RegistroErroresXML& registro) {
    LectorFiltro lector(estado.Filtros, registro);
    for (const QDomNode& filtro : hijos) {
        const std::optional<QString> nombre = Atributo(filtro, u"nombre"_s);
        // A missing or unknown name skips the element without recording any failure.
        const int k = nombre ? IndiceFiltro(nombre->toUpper()) : -1;
        if (k < 0) continue;
        // A rejected or missing activado value leaves the check box's earlier value, since
        // CargarBase does not reset Activados.
        if (const auto activado = registro.Entero(filtro, u"activado"_s, 0, 2))
            estado.Activados[k] = static_cast<uint8_t>(*activado);
        lector.Leer(k, filtro);
        // Each recognised filter closes its own section, named by SeccionFiltro in the registry's
        // language.
        registro.CerrarSeccion(SeccionFiltro(FiltroDe(k), registro.Idioma()));
    }
}

}  // namespace zorvandia
