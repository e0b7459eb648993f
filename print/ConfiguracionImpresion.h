// The print settings that persist between runs: the two margins of the slip
// image and the page orientation, kept in config_imp.txt in the program's
// folder as three lines of one decimal integer each, ended by CR LF.
#pragma once

#include <QString>
#include <cstdint>

namespace zorvandia {

inline constexpr int32_t kMargenPorDefecto = 1000;  // twips
inline constexpr char16_t kNombreConfiguracionImpresion[] = u"config_imp.txt";

// Orientation index of the print window: 0 "Horizontal" prints the page in
// portrait, 1 "Vertical" in landscape.
inline constexpr int16_t kOrientacionHorizontal = 0;
inline constexpr int16_t kOrientacionVertical = 1;

struct ConfiguracionImpresion {
    int32_t MargenSuperior = kMargenPorDefecto;   // twips, may be negative
    int32_t MargenIzquierdo = kMargenPorDefecto;  // twips, may be negative
    int16_t OrientacionImpresion = kOrientacionHorizontal;
    bool operator==(const ConfiguracionImpresion&) const = default;
};

// config_imp.txt in the program's folder (empty when the folder is missing).
QString RutaConfiguracionImpresion();

// Reads the settings. A missing file gives the defaults; otherwise lines 1, 2
// and 3 are converted in that order and the first missing or non-numeric line
// (or an orientation other than 0 and 1) leaves it and the later settings at
// their defaults. A damaged file (a CR standing alone, a FIFO nobody writes
// to, a device) gives the defaults; only its first kilobyte is read.
ConfiguracionImpresion LeerConfiguracionImpresion(const QString& ruta);

// Replaces the file with the three values, safely. False with the reason in
// `error` (the caller stays silent about it).
bool GuardarConfiguracionImpresion(const QString& ruta, const ConfiguracionImpresion& config,
                                   QString& error);

}  // namespace zorvandia
