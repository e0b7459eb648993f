/*
 * Reads attributes from DOM nodes for the BASE load and turns what fails into translated messages.
 * Every helper goes through Valor and Entero, which call Fallo. Fallo keeps only the newest
 * message, and CerrarSeccion writes it into errores_ under the section name and then forgets it. A
 * caller therefore reads a section's statements and closes the section once, which gives at most
 * one line per section.
 */
#include "files/RegistroErroresXML.h"

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/DocumentoXML.h"
#include "files/ListasXML.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

void RegistroErroresXML::AnotarErrorXML(const QString& descripcion, const QString& seccion) {
    if (descripcion.isEmpty()) return;
    // For example, section "S" and description "d" add "S : d\r\n".
    errores_ += seccion + u" : "_s + descripcion + u"\r\n"_s;
}

void RegistroErroresXML::CerrarSeccion(const QString& seccion) {
    AnotarErrorXML(ultimoFallo_, seccion);
    ultimoFallo_.clear();
}

std::optional<QString> RegistroErroresXML::Valor(const QDomNode& nodo, const QString& atributo) {
    std::optional<QString> valor = Atributo(nodo, atributo);
    if (!valor)
        Fallo(En(idioma_)
                  .translate("RegistroErroresXML", "falta el atributo '%1' en <%2>")
                  .arg(atributo, ValorLegible(NombreNodo(nodo))));
    return valor;
}

std::optional<int> RegistroErroresXML::Entero(const QString& texto, int minimo, int maximo) {
    bool ok = false;
    // The text is parsed as a 64-bit value, so a number too big for int still reaches the range
    // check instead of wrapping. With 1..50, " 12 " gives 12 and "60" records "60 fuera del
    // intervalo 1..50".
    const qlonglong valor = texto.trimmed().toLongLong(&ok);
    if (!ok) {
        Fallo(En(idioma_)
                  .translate("RegistroErroresXML", "'%1' no es un número entero")
                  .arg(ValorLegible(texto)));
        return std::nullopt;
    }
    if (valor < minimo || valor > maximo) {
        Fallo(En(idioma_)
                  .translate("RegistroErroresXML", "%1 fuera del intervalo %2..%3")
                  .arg(QString::number(valor), QString::number(minimo), QString::number(maximo)));
        return std::nullopt;
    }
    return static_cast<int>(valor);
}

std::optional<int> RegistroErroresXML::Entero(const QDomNode& nodo, const QString& atributo,
                                              int minimo, int maximo) {
    const std::optional<QString> texto = Valor(nodo, atributo);
    // A missing attribute has already been recorded by Valor.
    if (!texto) return std::nullopt;
    return Entero(*texto, minimo, maximo);
}

void RegistroErroresXML::Banderas(const QDomNode& nodo, const QString& atributo, uint8_t* tabla,
                                  int minimo, int maximo) {
    const std::optional<QString> texto = Valor(nodo, atributo);
    // A blank attribute means no flags and no failure. Without this check, the single blank item
    // would fail as not being an integer.
    if (!texto || texto->trimmed().isEmpty()) return;
    for (const QString& item : PartirLista(*texto))
        if (const auto v = Entero(item, minimo, maximo)) tabla[*v] = 1;
}

void RegistroErroresXML::SieteValores(const QDomNode& nodo, const QString& atributo,
                                      Figuras& figuras) {
    const std::optional<QString> texto = Valor(nodo, atributo);
    if (!texto) return;
    const QStringList items = PartirLista(*texto);
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Extra items are refused after the first seven are stored. Fewer than seven items leave
        // the remaining bytes unchanged.
        if (i >= 7) {
            Fallo(En(idioma_)
                      .translate("RegistroErroresXML", "más de 7 valores en '%1'")
                      .arg(ValorLegible(*texto)));
            break;
        }
        if (const auto v = Entero(items[i], 0, 255)) figuras[i + 1] = static_cast<uint8_t>(*v);
    }
}

std::optional<std::pair<int, int>> RegistroErroresXML::Rango(const QDomNode& nodo,
                                                             const QString& atributo, int minimo,
                                                             int maximo) {
    const std::optional<QString> texto = Valor(nodo, atributo);
    if (!texto) return std::nullopt;
    const QStringList partes = texto->split(u'-');
    // "5-12" gives (5, 12). "5", "1-2-3" and a negative such as "-3-5" are refused without a
    // recorded failure.
    if (partes.size() != 2) return std::nullopt;
    const auto desde = Entero(partes[0], minimo, maximo);
    // Both parts are parsed even when the first fails, so when both are bad, the failure kept is
    // the second one.
    const auto hasta = Entero(partes[1], minimo, maximo);
    if (!desde || !hasta) return std::nullopt;
    return std::pair{*desde, *hasta};
}

}  // namespace zorvandia
