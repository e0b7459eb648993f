#include "files/LecturaFiltros.h"

#include "core/Mensajes.h"
#include "files/DocumentoXML.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxInt16 = 32767;
constexpr int kMinInt16 = -32768;

// Children of a node that are elements, with their upper-cased names.
template <typename F>
void PorCadaElemento(const QDomNode& nodo, F&& f) {
    for (const QDomNode& hijo : Hijos(nodo))
        if (hijo.isElement()) f(hijo, NombreNodo(hijo).toUpper());
}

class LectorFiltro {
  public:
    LectorFiltro(ConfiguracionFiltros& f, RegistroErroresXML& r) : f_(f), r_(r) {}

    void Leer(int k, const QDomNode& filtro) {
        PorCadaElemento(filtro, [&](const QDomNode& hijo, const QString& nombre) {
            switch (FiltroDe(k)) {
                case Filtro::BajosAltos:
                    AltosBajos(hijo, nombre);
                    break;
                case Filtro::Decenas:
                    Decenas(hijo, nombre);
                    break;
                case Filtro::Distancias:
                    Distancias(hijo, nombre);
                    break;
                case Filtro::Grupos:
                    Grupos(hijo, nombre);
                    break;
                case Filtro::ParesImpares:
                    if (nombre == u"PARESACTIVOS"_s) Cuentas(hijo, f_.ParesActivos);
                    break;
                case Filtro::Seguidos:
                    Seguidos(hijo, nombre);
                    break;
                case Filtro::Sumas:
                    Sumas(hijo, nombre);
                    break;
                case Filtro::Terminaciones:
                    Terminaciones(hijo, nombre);
                    break;
                case Filtro::GruposRelacionados:
                    Relacionados(hijo, nombre);
                    break;
                case Filtro::Posiciones:
                    Posiciones(hijo, nombre);
                    break;
            }
        });
    }

  private:
    void Cuentas(const QDomNode& n, Flags6& tabla) {
        r_.Banderas(n, u"valores"_s, tabla.data(), 0, 5);
    }
    void Numeros(const QDomNode& n, FlagsNumeros& tabla, const QString& atributo) {
        r_.Banderas(n, atributo, tabla.data(), 1, kMaxNumeros);
    }

    void AltosBajos(const QDomNode& n, const QString& nombre) {
        if (nombre == u"BAJOS"_s)
            Cuentas(n, f_.Bajos);
        else if (nombre == u"ALTOS"_s)
            Cuentas(n, f_.Altos);
    }

    void Decenas(const QDomNode& n, const QString& nombre) {
        if (nombre == u"DECENA0109"_s)
            Cuentas(n, f_.Decena0109);
        else if (nombre == u"DECENA1019"_s)
            Cuentas(n, f_.Decena1019);
        else if (nombre == u"DECENA2029"_s)
            Cuentas(n, f_.Decena2029);
        else if (nombre == u"DECENA3039"_s)
            Cuentas(n, f_.Decena3039);
        else if (nombre == u"DECENA4050"_s)
            Cuentas(n, f_.Decena4050);
        else if (nombre == u"FIGURASDECENAS"_s)
            r_.SieteValores(n, u"valores"_s, f_.FigurasDecenas);
    }

    void Distancias(const QDomNode& n, const QString& nombre) {
        for (const auto& [clave, campo] : kCamposDistancias) {
            if (nombre.compare(QStringView(clave), Qt::CaseInsensitive) != 0) continue;
            if (const auto v = r_.Entero(n, u"valor"_s, kMinInt16, kMaxInt16))
                f_.*campo = static_cast<int16_t>(*v);
        }
    }

    void Grupos(const QDomNode& n, const QString& nombre) {
        if (nombre != u"GRUPO"_s) return;
        // Without a valid group number the children have nowhere to go.
        const auto g = r_.Entero(n, u"numero"_s, 1, kNumGrupos);
        if (!g) return;
        PorCadaElemento(n, [&](const QDomNode& hijo, const QString& sub) {
            if (sub == u"NUMEROS"_s)
                Numeros(hijo, f_.GruposNumeros[*g], u"valores"_s);
            else if (sub == u"ACIERTOS"_s)
                Cuentas(hijo, f_.GruposAciertos[*g]);
        });
    }

    void Seguidos(const QDomNode& n, const QString& nombre) {
        if (nombre == u"NUMEROSSEGUIDOS"_s)
            Cuentas(n, f_.NumerosSeguidos);
        else if (nombre == u"FIGURASSEGUIDOS"_s)
            r_.SieteValores(n, u"valores"_s, f_.FigurasSeguidos);
    }

    void Sumas(const QDomNode& n, const QString& nombre) {
        if (nombre != u"INTERVALOS"_s) return;
        PorCadaElemento(n, [&](const QDomNode& intervalo, const QString&) {
            const auto i = r_.Entero(intervalo, u"numero"_s, 1, 6);
            if (!i) return;
            if (const auto suma = r_.Rango(intervalo, u"suma"_s, kMinInt16, kMaxInt16)) {
                f_.SumaMinima[*i] = static_cast<int16_t>(suma->first);
                f_.SumaMaxima[*i] = static_cast<int16_t>(suma->second);
            }
        });
    }

    void Terminaciones(const QDomNode& n, const QString& nombre) {
        if (nombre == u"TERMINADOSEN"_s) {
            if (const auto d = r_.Entero(n, u"id"_s, 0, 9)) Cuentas(n, f_.TerminadosEn[*d]);
        } else if (nombre == u"SUMATERMINACIONES"_s) {
            if (const auto suma = r_.Rango(n, u"suma"_s, 0, 255)) {
                f_.SumaTerminacionesMinimo = static_cast<uint8_t>(suma->first);
                f_.SumaTerminacionesMaximo = static_cast<uint8_t>(suma->second);
            }
        } else if (nombre == u"FIGURASTERMINACIONES"_s) {
            r_.SieteValores(n, u"valores"_s, f_.FigurasTerminaciones);
        }
    }

    // Subgroups are placed by their position among the children of
    // `subgrupos`, not by their `numero`; a fifth one would spill into the
    // next group's slots and is refused.
    void Relacionados(const QDomNode& n, const QString& nombre) {
        if (nombre != u"GRUPO"_s) return;
        const auto g = r_.Entero(n, u"numero"_s, 1, kNumBloques);
        if (!g) return;
        const int base = (*g - 1) * 4;
        PorCadaElemento(n, [&](const QDomNode& hijo, const QString& sub) {
            if (sub == u"SUBGRUPOS"_s) {
                int posicion = 0;
                PorCadaElemento(hijo, [&](const QDomNode& subgrupo, const QString&) {
                    if (++posicion > 4) {
                        r_.Fallo(zorvandia::Texto(r_.Idioma(),
                                                  u"más de 4 subgrupos en el grupo %1"_s,
                                                  u"more than 4 subgroups in group %1"_s)
                                     .arg(*g));
                        return;
                    }
                    Numeros(subgrupo, f_.SubgruposNumeros[base + posicion], u"numeros"_s);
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

    void Posiciones(const QDomNode& n, const QString& nombre) {
        if (nombre != u"BOLA"_s) return;
        if (const auto i = r_.Entero(n, u"id"_s, 1, 5)) Numeros(n, f_.Posiciones[*i], u"valores"_s);
    }

    ConfiguracionFiltros& f_;
    RegistroErroresXML& r_;
};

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
        const int k = nombre ? IndiceFiltro(nombre->toUpper()) : -1;
        if (k < 0) continue;
        if (const auto activado = registro.Entero(filtro, u"activado"_s, 0, 2))
            estado.Activados[k] = static_cast<uint8_t>(*activado);
        lector.Leer(k, filtro);
        registro.CerrarSeccion(SeccionFiltro(FiltroDe(k), registro.Idioma()));
    }
}

}  // namespace zorvandia
