<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>Ajustes</name>
    <message>
        <source> y no se puede apartar (</source>
        <translation> y no se puede apartar (</translation>
    </message>
    <message>
        <source>): se usan los valores por defecto y los ajustes de esta ejecución no se guardan</source>
        <translation>): se usan los valores por defecto y los ajustes de esta ejecución no se guardan</translation>
    </message>
    <message>
        <source>: apartado como </source>
        <translation>: apartado como </translation>
    </message>
    <message>
        <source>: no es un número entero de %1..%2; se usa el valor por defecto</source>
        <translation>: no es un número entero de %1..%2; se usa el valor por defecto</translation>
    </message>
    <message>
        <source>; se usan los valores por defecto</source>
        <translation>; se usan los valores por defecto</translation>
    </message>
    <message>
        <source>el fichero de ajustes </source>
        <translation>el fichero de ajustes </translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>no es un fichero normal</translation>
    </message>
    <message>
        <source>pasa de 1 MiB</source>
        <translation>pasa de 1 MiB</translation>
    </message>
    <message>
        <source>se ignora el ajuste </source>
        <translation>se ignora el ajuste </translation>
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
