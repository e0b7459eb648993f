// The folder of the user's slip models in the program's folder: listing and
// reading its files, and finding a model by name among the built-in ones and
// the user's. A name never becomes a path: only plain names are looked up.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "print/PlantillaBoleto.h"

namespace zorvandia {

inline constexpr int kMaxPlantillasUsuario = 50;

// The folder of the user's models: "modelos" in the program's folder (not
// created here).
QString CarpetaPlantillas();

// What the folder holds: the good models sorted by id, and one message for
// each refused file.
struct PlantillasUsuario {
    std::vector<RefPlantilla> plantillas;
    QStringList errores;
};

// The *.json files of `carpeta` (at most kMaxPlantillasUsuario of them). A
// file whose name is not 1 to 32 letters, digits, "-" or "_", or is the name
// of a built-in model, is refused.
PlantillasUsuario LeerPlantillasUsuario(const QString& carpeta, Idioma idioma);

// The built-in models, then the user's good ones.
std::vector<ModeloImpreso> ModelosDisponibles(const PlantillasUsuario& usuario);

// Whether `id` names a built-in model or a file of the user's folder (good
// or bad: reading it says).
bool ExisteModelo(const QString& id, const QString& carpeta);

// The model whose id is `id` among the built-in ones and the user's folder:
// empty with the reason in `error` when there is none or its file is bad.
std::optional<ModeloImpreso> BuscarModelo(const QString& id, const QString& carpeta, Idioma idioma,
                                          QString& error);

}  // namespace zorvandia
