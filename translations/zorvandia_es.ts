<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>Ayuda</name>
    <message>
        <source>
Opciones comunes:
</source>
        <translation>
Opciones comunes:
</translation>
    </message>
    <message>
        <source>
zorvandia-cli ORDEN --help da las opciones de cada orden.
</source>
        <translation>
zorvandia-cli ORDEN --help da las opciones de cada orden.
</translation>
    </message>
    <message>
        <source>     zorvandia-cli --version | --help

Órdenes:
</source>
        <translation>     zorvandia-cli --version | --help

Órdenes:
</translation>
    </message>
    <message>
        <source> [opciones]</source>
        <translation> [opciones]</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 hecho, 2 entrada rechazada, 1 fallo interno.
</source>
        <translation>Códigos de salida: 0 hecho, 2 entrada rechazada, 1 fallo interno.
</translation>
    </message>
    <message>
        <source>Opciones:
</source>
        <translation>Opciones:
</translation>
    </message>
    <message>
        <source>uso: </source>
        <translation>uso: </translation>
    </message>
    <message>
        <source>uso: zorvandia-cli ORDEN [opciones]
</source>
        <translation>uso: zorvandia-cli ORDEN [opciones]
</translation>
    </message>
</context>
<context>
    <name>ComandoAlgebra</name>
    <message>
        <source>diga sort, add, add-unique, intersect o subtract</source>
        <translation>diga sort, add, add-unique, intersect o subtract</translation>
    </message>
    <message>
        <source>falta --system1 FILE</source>
        <translation>falta --system1 FILE</translation>
    </message>
</context>
<context>
    <name>ComandoAnalyze</name>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
</context>
<context>
    <name>ComandoCalc</name>
    <message>
        <source>--cpu-seconds va con --optimize</source>
        <translation>--cpu-seconds va con --optimize</translation>
    </message>
    <message>
        <source>--moves va con --optimize</source>
        <translation>--moves va con --optimize</translation>
    </message>
    <message>
        <source>--optimize necesita una garantía distinta de 5 (n): --type 1, 2 o 3</source>
        <translation>--optimize necesita una garantía distinta de 5 (n): --type 1, 2 o 3</translation>
    </message>
    <message>
        <source>--optimize trabaja sobre un cálculo desde cero</source>
        <translation>--optimize trabaja sobre un cálculo desde cero</translation>
    </message>
    <message>
        <source>con el origen desde fichero las estrellas van en secuencia: se usa el modo 3, no el %1</source>
        <translation>con el origen desde fichero las estrellas van en secuencia: se usa el modo 3, no el %1</translation>
    </message>
</context>
<context>
    <name>ComandoCheck</name>
    <message>
        <source>dé --winning o --draws</source>
        <translation>dé --winning o --draws</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
    <message>
        <source>sorteos: %1 de %2</source>
        <translation>sorteos: %1 de %2</translation>
    </message>
</context>
<context>
    <name>ComandoFicheros</name>
    <message>
        <source>las apuestas importadas tienen el %1, que --numbers no marca</source>
        <translation>las apuestas importadas tienen el %1, que --numbers no marca</translation>
    </message>
    <message>
        <source>ninguna apuesta importada de </source>
        <translation>ninguna apuesta importada de </translation>
    </message>
    <message>
        <source>no se puede usar el fichero BASE </source>
        <translation>no se puede usar el fichero BASE </translation>
    </message>
</context>
<context>
    <name>ComandoGenerate</name>
    <message>
        <source>generando: %1 %</source>
        <translation>generando: %1 %</translation>
    </message>
</context>
<context>
    <name>ComandoGuarantees</name>
    <message>
        <source>--below va solo con --holes</source>
        <translation>--below va solo con --holes</translation>
    </message>
    <message>
        <source>--level va solo con --numbers</source>
        <translation>--level va solo con --numbers</translation>
    </message>
    <message>
        <source>dé --numbers LIST o --reference FILE</source>
        <translation>dé --numbers LIST o --reference FILE</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
    <message>
        <source>garantías: %1 %</source>
        <translation>garantías: %1 %</translation>
    </message>
</context>
<context>
    <name>ComandoInforme</name>
    <message>
        <source>--optimize, --moves y --cpu-seconds son de calc: el informe describe el cálculo</source>
        <translation>--optimize, --moves y --cpu-seconds son de calc: el informe describe el cálculo</translation>
    </message>
    <message>
        <source>diga summary o eliminated</source>
        <translation>diga summary o eliminated</translation>
    </message>
    <message>
        <source>falta --base FILE.xml</source>
        <translation>falta --base FILE.xml</translation>
    </message>
</context>
<context>
    <name>ComandoOwnSystem</name>
    <message>
        <source>--numbers y --stars van juntas</source>
        <translation>--numbers y --stars van juntas</translation>
    </message>
    <message>
        <source>destino repetido en </source>
        <translation>destino repetido en </translation>
    </message>
    <message>
        <source>dé --source o --from-library</source>
        <translation>dé --source o --from-library</translation>
    </message>
    <message>
        <source>dé los destinos como --numbers LIST --stars LIST o como --base FILE.xml</source>
        <translation>dé los destinos como --numbers LIST --stars LIST o como --base FILE.xml</translation>
    </message>
    <message>
        <source>falta --source FILE</source>
        <translation>falta --source FILE</translation>
    </message>
    <message>
        <source>no hay sistema </source>
        <translation>no hay sistema </translation>
    </message>
    <message>
        <source>pareja no válida: </source>
        <translation>pareja no válida: </translation>
    </message>
    <message>
        <source>un destino de --map no es un número o estrella destino</source>
        <translation>un destino de --map no es un número o estrella destino</translation>
    </message>
</context>
<context>
    <name>ComandoPrint</name>
    <message>
        <source>dé --pdf FILE o --printer NAME</source>
        <translation>dé --pdf FILE o --printer NAME</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
    <message>
        <source>imprimiendo…</source>
        <translation>imprimiendo…</translation>
    </message>
    <message>
        <source>no hay ninguna impresora llamada </source>
        <translation>no hay ninguna impresora llamada </translation>
    </message>
</context>
<context>
    <name>Contexto</name>
    <message>
        <source>la salida estándar</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>no se puede escribir </source>
        <translation>no se puede escribir </translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>ObservadoresCalc</name>
    <message>
        <source>, mejor %1 apuestas</source>
        <translation>, mejor %1 apuestas</translation>
    </message>
    <message>
        <source>optimizando: mejor %1, prueba %2 apuestas, %3 sin cubrir, quedan %4 s</source>
        <translation>optimizando: mejor %1, prueba %2 apuestas, %3 sin cubrir, quedan %4 s</translation>
    </message>
    <message>
        <source>reducción: %1 %, ciclo %2</source>
        <translation>reducción: %1 %, ciclo %2</translation>
    </message>
</context>
<context>
    <name>Opciones</name>
    <message>
        <source> está fuera de </source>
        <translation> está fuera de </translation>
    </message>
    <message>
        <source>: falta el valor</source>
        <translation>: falta el valor</translation>
    </message>
    <message>
        <source>: valor vacío</source>
        <translation>: valor vacío</translation>
    </message>
    <message>
        <source>necesita un nombre de fichero, no uno vacío</source>
        <translation>necesita un nombre de fichero, no uno vacío</translation>
    </message>
    <message>
        <source>opción desconocida: </source>
        <translation>opción desconocida: </translation>
    </message>
    <message>
        <source>valor no válido: </source>
        <translation>valor no válido: </translation>
    </message>
</context>
<context>
    <name>Subcomandos</name>
    <message>
        <source> (¿quería decir %1?)</source>
        <translation> (¿quería decir %1?)</translation>
    </message>
    <message>
        <source>error de escritura</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>orden desconocida: </source>
        <translation>orden desconocida: </translation>
    </message>
</context>
<context>
    <name>TablaCalc</name>
    <message>
        <source> está fuera de (0, %1]</source>
        <translation> está fuera de (0, %1]</translation>
    </message>
    <message>
        <source>ahora se escribe %1 %2</source>
        <translation>ahora se escribe %1 %2</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Al azar</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Escrutar</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir una combinación en ASCII</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Cómo habrían ido estas apuestas en sorteos pasados</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>ESCRUTADOR</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Escruta la combinación</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Escrutando ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Estrellas Ganadoras</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Genera automáticamente una combinación ganadora</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Imprime la combinación</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Imprime un informe de apuestas detallado</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Inicializa todos los números</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Números Ganadores</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Resumen de Premios</translation>
    </message>
</context>
</TS>
