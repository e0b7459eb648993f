// Bounds on the XML documents the program reads. Its own documents are a few
// kilobytes, a handful of levels deep, with a few attributes an element; the
// bounds stand far above that, and anything beyond them is refused before the
// parser sees it, so a crafted or runaway file (a huge one, one nested
// thousands deep, one element with thousands of attributes) cannot keep the
// program busy or fill the memory.
#pragma once

#include <QByteArray>
#include <cstddef>

namespace zorvandia {

inline constexpr qsizetype kTamanoMaximoXML = 16 * 1024 * 1024;
inline constexpr int kProfundidadMaximaXML = 64;
inline constexpr int kAtributosPorElementoXML = 64;
inline constexpr long kAtributosMaximosXML = 65536;
inline constexpr long kElementosMaximosXML = 100000;

// One linear pass over the bytes counting nesting, elements and attributes
// (comments, CDATA, processing instructions and the DOCTYPE are skipped). True
// when the text stays within the bounds above; malformed text is left for
// the parser to refuse.
bool DentroDeLimitesXML(const QByteArray& texto);

}  // namespace zorvandia
