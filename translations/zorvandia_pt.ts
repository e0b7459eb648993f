<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>Ajustes</name>
    <message>
        <source> y no se puede apartar (</source>
        <translation> e não é possível guardá-lo à parte (</translation>
    </message>
    <message>
        <source>): se usan los valores por defecto y los ajustes de esta ejecución no se guardan</source>
        <translation>): são usados os valores por omissão e as definições desta execução não são guardadas</translation>
    </message>
    <message>
        <source>: apartado como </source>
        <translation>: guardado à parte como </translation>
    </message>
    <message>
        <source>: no es un número entero de %1..%2; se usa el valor por defecto</source>
        <translation>: não é um número inteiro de %1..%2; usa-se o valor por omissão</translation>
    </message>
    <message>
        <source>; se usan los valores por defecto</source>
        <translation>; são usados os valores por omissão</translation>
    </message>
    <message>
        <source>el fichero de ajustes </source>
        <translation>o ficheiro de definições </translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>pasa de 1 MiB</source>
        <translation>excede 1 MiB</translation>
    </message>
    <message>
        <source>se ignora el ajuste </source>
        <translation>ignora-se a definição </translation>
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
