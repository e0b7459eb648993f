// The error list of a BASE load (ErroresXML) and the reading helpers that feed
// it. A failure (missing attribute, item that is not an integer, value outside
// the table or field it fills, list index outside a combo) skips only the
// statement that failed; the registry remembers the last failure of the current
// section and reports it as one line "section : description" CR LF when the
// section ends.
#pragma once

#include <QDomNode>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/ConfiguracionFiltros.h"
#include "core/Idioma.h"

namespace zorvandia {

class RegistroErroresXML {
  public:
    explicit RegistroErroresXML(zorvandia::Idioma idioma) : idioma_(idioma) {}

    zorvandia::Idioma Idioma() const { return idioma_; }
    const QString& ErroresXML() const { return errores_; }

    // Appends seccion, " : ", descripcion and CR LF; an empty description adds nothing.
    void AnotarErrorXML(const QString& descripcion, const QString& seccion);
    // Reports the last failure of the section (if any) and forgets it.
    void CerrarSeccion(const QString& seccion);
    // Records a failure of the current section.
    void Fallo(const QString& descripcion) { ultimoFallo_ = descripcion; }

    // The attribute's value; a missing attribute is a failure.
    std::optional<QString> Valor(const QDomNode& nodo, const QString& atributo);
    // A whole number in minimo..maximo (surrounding blanks allowed).
    std::optional<int> Entero(const QString& texto, int minimo, int maximo);
    std::optional<int> Entero(const QDomNode& nodo, const QString& atributo, int minimo,
                              int maximo);
    // "Flags": when the attribute, trimmed, is not empty, sets tabla[v] = 1 for
    // every item v; items outside minimo..maximo are failures.
    void Banderas(const QDomNode& nodo, const QString& atributo, uint8_t* tabla, int minimo,
                  int maximo);
    // "Seven values": item i (0-based) into byte i+1 of the figures table.
    void SieteValores(const QDomNode& nodo, const QString& atributo, Figuras& figuras);
    // "minimo-maximo", taken only when it splits into exactly two parts.
    std::optional<std::pair<int, int>> Rango(const QDomNode& nodo, const QString& atributo,
                                             int minimo, int maximo);

  private:
    zorvandia::Idioma idioma_;
    QString errores_;
    QString ultimoFallo_;
};

}  // namespace zorvandia
