// Files from the main window, through the file logic over the window's view:
// the BASE file (open, save, the recent files), the ASCII import and the
// random generator's bets taken as the imported system, the two reports, the
// bet listing (to a file, to the editor, to the clipboard).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "files/DesdeFichero.h"
#include "files/ImportarASCII.h"
#include "ui/ventanas/VistaForm1.h"

namespace zorvandia {

class ControladorFicheros : private ControladorForm1 {
  public:
    using ControladorForm1::ControladorForm1;

    void AbrirBase();                         // cmdAbrirBASE, menuAbrirBaseXML
    void AbrirReciente(const QString& ruta);  // an entry of the recent files
    void GuardarBase();                       // cmdGuardarBASE, menuGuardarBaseXML
    void Importar();                          // cmdDesdeFichero
    // The generator's bets become the imported system; true when some were.
    bool ImportarGeneradas(const std::vector<uint8_t>& apuestas);
    void InformeResumen();     // cmdVerResumenFiltros, menuVerResumenFiltros
    void InformeEliminadas();  // cmdVerInformeEliminadas, menu...
    // The final bets to a file (kGuardarEnFichero) or the editor (kVerEnEditor).
    void GuardarApuestas(int modo);
    void CopiarApuestas();  // menuCopiarApuestas

  private:
    using Importacion = std::function<ResultadoDesdeFichero(VistaBase&, ObservadorImportacion&)>;
    // Runs an import of the main window's system over its view, with the
    // window's progress and refresh.
    ResultadoDesdeFichero ImportarConVista(const Importacion& importar);
    // Opens a BASE file by `abrir` (a dialog or a recent file) and shows it.
    void AbrirBaseCon(const std::function<bool(VistaBase&)>& abrir);
    void AnotarReciente(const QString& ruta);
    CuentasVista Cuentas() const;

    ContadoresASCII contadores_;
};

}  // namespace zorvandia
