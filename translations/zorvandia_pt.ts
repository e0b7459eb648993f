<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>AcercaDe</name>
    <message>
        <source>Acerca de ...</source>
        <translation>Acerca de ...</translation>
    </message>
    <message>
        <source>El autor de ZORVANDIA</source>
        <translation>O autor do ZORVANDIA</translation>
    </message>
    <message>
        <source>Ir a </source>
        <translation>Ir para </translation>
    </message>
</context>
<context>
    <name>ComprobarVersion</name>
    <message>
        <source>Consulte más información en </source>
        <translation>Consulte mais informações em </translation>
    </message>
    <message>
        <source>Error de conexión</source>
        <translation>Erro de ligação</translation>
    </message>
    <message>
        <source>Error de conexión a internet</source>
        <translation>Erro de ligação à internet</translation>
    </message>
    <message>
        <source>Existe una nueva versión disponible</source>
        <translation>Existe uma nova versão disponível</translation>
    </message>
    <message>
        <source>No ha sido posible comprobar la versión.</source>
        <translation>Não foi possível verificar a versão.</translation>
    </message>
    <message>
        <source>Nueva versión: </source>
        <translation>Nova versão: </translation>
    </message>
    <message>
        <source>Usted ya tiene la última versión.
No hay nueva versión disponible.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>Enlaces</name>
    <message>
        <source>El manual está en:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El sistema no tiene un programa que abra documentos (xdg-open), así que el manual no se puede mostrar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ningún visor de PDF instalado para abrir el manual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Abrir la carpeta que lo contiene?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FicherosRecientes</name>
    <message>
        <source>No se encuentra el fichero: </source>
        <translation>Ficheiro não encontrado: </translation>
    </message>
</context>
<context>
    <name>GarantiasTextos</name>
    <message>
        <source> Aciertos</source>
        <translation> Acertos</translation>
    </message>
    <message>
        <source> Apuestas)</source>
        <translation> Apostas)</translation>
    </message>
    <message>
        <source>Apuestas actuales : </source>
        <translation>Apostas atuais : </translation>
    </message>
    <message>
        <source>Cálculo de Garantías y de Porcentajes sólo sobre Números</source>
        <translation>Cálculo de Garantias e de Percentagens só sobre Números</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA CONDICIONADO</source>
        <translation>Garantias sobre o SISTEMA CONDICIONADO</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA IMPORTADO</source>
        <translation>Garantias sobre o SISTEMA IMPORTADO</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA TOTAL</source>
        <translation>Garantias sobre o SISTEMA TOTAL</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>si </source>
        <translation>se </translation>
    </message>
</context>
<context>
    <name>LogicaForm1</name>
    <message>
        <source>El juego de %1 estrellas se usará al abrir de nuevo el programa.</source>
        <translation>O jogo de %1 estrelas será usado quando voltar a abrir o programa.</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source>Analizando ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estrella fuera de 1..%1: </source>
        <translation>estrela fora de 1..%1: </translation>
    </message>
    <message>
        <source>estrella repetida: </source>
        <translation>estrela repetida: </translation>
    </message>
    <message>
        <source>número fuera de 1..%1: </source>
        <translation>número fora de 1..%1: </translation>
    </message>
    <message>
        <source>número repetido: </source>
        <translation>número repetido: </translation>
    </message>
</context>
<context>
    <name>TextosAccesibles</name>
    <message>
        <source>Estrella </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrelas</translation>
    </message>
    <message>
        <source>Las flechas mueven; Espacio o Intro marca o desmarca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
</context>
<context>
    <name>TextosForm1</name>
    <message>
        <source>Copiar apuestas</source>
        <translation>Copiar apostas</translation>
    </message>
</context>
<context>
    <name>frmComprobarVersion</name>
    <message>
        <source>Comprobando ...</source>
        <translation>A verificar ...</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Comprobar versión</source>
        <translation>Verificar versão</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Novedades</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Versión Actual</source>
        <translation>Versão Atual</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Ao acaso</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir uma combinação em ASCII</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Como teriam corrido estas apostas em sorteios passados</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>VERIFICADOR</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Verifica as apostas com a chave</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>A verificar ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrelas</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Estrelas Vencedoras</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Gera automaticamente uma chave vencedora</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Imprime a combinação</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Imprime um relatório de apostas detalhado</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Limpa todos os números</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Números Vencedores</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Prémios</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Resumo de Prémios</translation>
    </message>
</context>
</TS>
