// The command line's Plataforma: there is no desktop and nobody to ask.
// Messages go to the run's stderr (through Contexto::Conectar); a question
// gets the answer the command decided from its options, otherwise No (the
// message box's default); no file dialog opens (cancelled) and no document
// or editor is opened (refused); the filter pass's progress texts go to the
// progress line.
#pragma once

#include <QString>
#include <functional>

#include "core/Plataforma.h"

namespace zorvandia::cli {

class PlataformaCli : public Plataforma {
  public:
    // The answer every question of the program gets.
    Respuesta respuestaPreguntas = Respuesta::No;
    std::function<void(const QString&, Icono)> alMostrar;
    std::function<void(const QString&)> alProgreso;

    Respuesta MostrarMensaje(const QString& texto, Icono icono) override;
    void Ceder() override {}
    void TextoProgreso(const QString& texto) override;
    bool AbrirDocumento(const QString&) override { return false; }
    bool AbrirEnEditor(const QString&) override { return false; }
    ResultadoDialogo DialogoAbrir(const PeticionDialogo& peticion) override;
    ResultadoDialogo DialogoGuardar(const PeticionDialogo& peticion) override;
};

// Answers the platform's questions with `respuesta` while it lives, then
// gives back the answer before it: the command's decision for one step.
class RespuestaDecidida {
  public:
    RespuestaDecidida(PlataformaCli& plataforma, Respuesta respuesta)
        : plataforma_(plataforma), anterior_(plataforma.respuestaPreguntas) {
        plataforma_.respuestaPreguntas = respuesta;
    }
    ~RespuestaDecidida() { plataforma_.respuestaPreguntas = anterior_; }
    RespuestaDecidida(const RespuestaDecidida&) = delete;
    RespuestaDecidida& operator=(const RespuestaDecidida&) = delete;

  private:
    PlataformaCli& plataforma_;
    Respuesta anterior_;
};

}  // namespace zorvandia::cli
