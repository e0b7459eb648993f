// Reading slip models: the strict JSON format of docs/slip-model.md, bounded
// in size, counts and ranges. A bad file is refused whole with a message that
// names the file and the fault; no half model is ever returned.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "print/PlantillaBoleto.h"

namespace zorvandia {

inline constexpr qint64 kMaxBytesPlantilla = 64 * 1024;

// A model from the bytes of a file: the model, or empty with the fault in
// `error` (in the language, without the file's name).
std::optional<PlantillaBoleto> LeerPlantilla(const QByteArray& bytes, const QString& id,
                                             Idioma idioma, QString& error);

// A model from the file at `ruta` (at most kMaxBytesPlantilla bytes), its id
// the file's name without ".json"; empty with the message naming the file and
// the fault in `error`.
std::optional<PlantillaBoleto> LeerFicheroPlantilla(const QString& ruta, Idioma idioma,
                                                    QString& error);

// "Slip model 'ruta': fallo" in the language.
QString EnFicheroPlantilla(const QString& ruta, const QString& fallo, Idioma idioma);

}  // namespace zorvandia
