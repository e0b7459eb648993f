/*
 * Writes one filter's section of the text report, with CR LF line ends. SeccionFiltroInforme finds
 * the filter's field table through CamposDe and hands it to a Seccion, which appends lines to its
 * texto. Campos orders the fields and walks the groups, Campo makes one line per field or per
 * index, and Valor renders a setting according to its Forma. Relacionados writes the subgroup
 * block. Values are read from a ConfiguracionFiltros held by reference, which must outlive the
 * Seccion.
 */
#include "files/SeccionesFiltrosInforme.h"

#include <algorithm>
#include <vector>

#include "core/Estado.h"
#include "core/Filtros.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/CamposFiltros.h"
#include "files/ListasXML.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

const QString kFin = u"\r\n"_s;

class Seccion {
  public:
    Seccion(const ConfiguracionFiltros& filtros, Idioma idioma) : f(filtros), idioma_(idioma) {}

    // T translates a field's text into the report's language.
    QString T(const char* fuente) const { return TextoCampo(fuente, idioma_); }
    void Linea(const QString& linea) { texto += linea + kFin; }
    // Par(3, 12) gives "3-12".
    static QString Par(int minimo, int maximo) {
        return QString::number(minimo) + u'-' + QString::number(maximo);
    }

    // The fields in report order; for a filter with groups, each group in use
    // headed by its number and ended by a blank line.
    void Campos(const TablaFiltro& tabla) {
        std::vector<const CampoFiltro*> orden;
        for (const CampoFiltro& c : tabla.campos) orden.push_back(&c);
        // A stable sort keeps table order among fields that share the same ordenInforme.
        std::ranges::stable_sort(orden, {}, &CampoFiltro::ordenInforme);
        const GruposDeFiltro& grupos = tabla.grupos;
        if (!grupos.elemento) {
            // A filter without groups passes 0 as the value index.
            for (const CampoFiltro* c : orden) Campo(*c, 0);
            return;
        }
        for (int g = 1; g <= grupos.cuantos; ++g) {
            // A group that GrupoEnUso rejects writes nothing, not even its header.
            if (!GrupoEnUso(tabla, f, g)) continue;
            Linea(T(grupos.texto) + QString::number(g));
            for (const CampoFiltro* c : orden) Campo(*c, g);
            Linea({});
        }
    }

    // A field's line (one per index of a repeated field).
    void Campo(const CampoFiltro& c, int g) {
        // A Relacionados field stands for the whole subgroup block, which Relacionados writes.
        if (c.forma == Forma::Relacionados) return Relacionados();
        if (!c.indice) return Linea(T(c.texto) + Valor(c, g));
        // For a repeated field, the index i selects the value instead of the group.
        for (int i = c.desde; i <= c.hasta; ++i)
            Linea(T(c.texto) + QString::number(i) + T(c.tras) + Valor(c, i));
    }

    QString Valor(const CampoFiltro& c, int i) const {
        switch (c.forma) {
            case Forma::Cuentas:
                // Lists the counts from desdeInforme to 5 whose flag is set, joined by commas.
                return ListaIndices(c.cuentas.deConst(f, i), c.desdeInforme, 5);
            case Forma::ParesImpares: {
                QStringList pares;
                const Flags6& activos = c.cuentas.deConst(f, i);
                for (int e = 0; e <= 5; ++e)
                    if (activos[e] == 1) pares.append(Par(e, 5 - e));
                return pares.join(u',');
            }
            case Forma::Numeros: {
                const QString numeros = ListaIndices(c.numeros.deConst(f, i), 1, kMaxNumeros);
                // An empty list becomes "-" only when the field asks for it.
                return numeros.isEmpty() && c.guionSiVacio ? u"-"_s : numeros;
            }
            case Forma::SieteFiguras:
                return NombresFiguras(c.figuras.deConst(f, i));
            case Forma::MinimoMaximo:
            case Forma::Suma:
                return Par(c.minimo.leer(f, i), c.maximo.leer(f, i));
            case Forma::SiNo:
                return c.minimo.leer(f, i) != 0
                           ? En(idioma_).translate("SeccionesFiltrosInforme", "Si")
                           : En(idioma_).translate("SeccionesFiltrosInforme", "No");
            case Forma::Linea:
            case Forma::Relacionados:
                break;
        }
        return {};
    }

    // The first j subgroups of each group, j being how many of its four hold
    // numbers (as the filter counts them), then its conditions in use.
    void Relacionados() {
        for (int g = 1; g <= kNumBloques; ++g) {
            // Each group owns four consecutive subgroups: group 2 covers subgroups 5..8.
            const int base = (g - 1) * 4;
            int j = 0;
            for (int s = 1; s <= 4; ++s)
                if (!ListaIndices(f.SubgruposNumeros[base + s], 1, kMaxNumeros).isEmpty()) ++j;
            if (j == 0) continue;
            Linea(En(idioma_).translate("SeccionesFiltrosInforme", "GRUPO ") + QString::number(g));
            // Only the first j subgroups are listed: when subgroups 1 and 3 of a group hold
            // numbers, j is 2, so subgroups 1 and 2 are written. Each number is followed by a
            // space.
            for (int s = 1; s <= j; ++s)
                Linea(En(idioma_).translate("SeccionesFiltrosInforme", "Números en Subgrupo ") +
                      QString::number(base + s) + u": "_s +
                      ListaIndices(f.SubgruposNumeros[base + s], 1, kMaxNumeros, u" "_s, true));
            for (int s = 1; s <= 4; ++s) {
                // Each subgroup's set of hit counts 0..5 gets its own line, all under the same
                // label.
                const QString aciertos = ListaIndices(f.CondicionesAciertos[base + s], 0, 5);
                if (!aciertos.isEmpty())
                    Linea(En(idioma_).translate("SeccionesFiltrosInforme",
                                                "Aciertos en algún Subgrupo: ") +
                          aciertos);
            }
        }
    }

    const ConfiguracionFiltros& f;
    QString texto;

  private:
    Idioma idioma_;
};

}  // namespace

QString NombresFiguras(const Figuras& figuras) {
    // Index 0 is unused, so flag i names pattern i: flags 2 and 3 give "4-1,3-2".
    static const char16_t* const kNombres[8] = {u"",      u"5-0",   u"4-1",     u"3-2",
                                                u"3-1-1", u"2-2-1", u"2-1-1-1", u"1-1-1-1-1"};
    QStringList nombres;
    for (int i = 1; i <= 7; ++i)
        if (figuras[i] == 1) nombres.append(QString::fromUtf16(kNombres[i]));
    return nombres.join(u',');
}

QString SeccionFiltroInforme(int k, const ConfiguracionFiltros& filtros, Idioma idioma) {
    // An index outside the filters gives an empty section.
    if (k < 0 || k >= kNumFiltros) return {};
    const TablaFiltro& tabla = CamposDe(FiltroDe(k));
    Seccion s(filtros, idioma);
    s.Linea(s.T(tabla.titulo));
    s.Campos(tabla);
    if (!tabla.grupos.elemento) s.Linea({});  // each group ends with its own blank line
    return s.texto;
}

}  // namespace zorvandia
