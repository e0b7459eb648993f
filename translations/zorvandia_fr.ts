<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>AcercaDe</name>
    <message>
        <source>Acerca de ...</source>
        <translation>À propos de ...</translation>
    </message>
    <message>
        <source>El autor de ZORVANDIA</source>
        <translation>L'auteur de ZORVANDIA</translation>
    </message>
    <message>
        <source>Ir a </source>
        <translation>Aller à </translation>
    </message>
</context>
<context>
    <name>ComprobarVersion</name>
    <message>
        <source>Consulte más información en </source>
        <translation>Plus d'informations sur </translation>
    </message>
    <message>
        <source>Error de conexión</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Error de conexión a internet</source>
        <translation>Erreur de connexion à Internet</translation>
    </message>
    <message>
        <source>Existe una nueva versión disponible</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>No ha sido posible comprobar la versión.</source>
        <translation>Impossible de vérifier la version.</translation>
    </message>
    <message>
        <source>Nueva versión: </source>
        <translation>Nouvelle version: </translation>
    </message>
    <message>
        <source>Usted ya tiene la última versión.
No hay nueva versión disponible.</source>
        <translation>Vous avez déjà la dernière version.
Aucune nouvelle version disponible.</translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>Enlaces</name>
    <message>
        <source>El manual está en:</source>
        <translation>Le manuel se trouve ici :</translation>
    </message>
    <message>
        <source>El sistema no tiene un programa que abra documentos (xdg-open), así que el manual no se puede mostrar.</source>
        <translation>Le système n'a aucun programme pour ouvrir les documents (xdg-open), le manuel ne peut donc pas être affiché.</translation>
    </message>
    <message>
        <source>No hay ningún visor de PDF instalado para abrir el manual.</source>
        <translation>Aucune visionneuse PDF n'est installée pour ouvrir le manuel.</translation>
    </message>
    <message>
        <source>¿Abrir la carpeta que lo contiene?</source>
        <translation>Ouvrir le dossier qui le contient ?</translation>
    </message>
</context>
<context>
    <name>FicherosRecientes</name>
    <message>
        <source>No se encuentra el fichero: </source>
        <translation>Fichier introuvable: </translation>
    </message>
</context>
<context>
    <name>Filtros</name>
    <message>
        <source>ALTOS Y BAJOS</source>
        <translation>HAUTS ET BAS</translation>
    </message>
    <message>
        <source>DECENAS</source>
        <translation>DIZAINES</translation>
    </message>
    <message>
        <source>DISTANCIAS</source>
        <translation>DISTANCES</translation>
    </message>
    <message>
        <source>Filtrando ... Bajos y Altos</source>
        <translation>Filtrage ... Bas et hauts</translation>
    </message>
    <message>
        <source>Filtrando ... Decenas</source>
        <translation>Filtrage ... Dizaines</translation>
    </message>
    <message>
        <source>Filtrando ... Distancias</source>
        <translation>Filtrage ... Distances</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos Relacionados</source>
        <translation>Filtrage ... Groupes liés</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos de Números</source>
        <translation>Filtrage ... Groupes de numéros</translation>
    </message>
    <message>
        <source>Filtrando ... Pares e Impares</source>
        <translation>Filtrage ... Pairs et impairs</translation>
    </message>
    <message>
        <source>Filtrando ... Posiciones</source>
        <translation>Filtrage ... Positions</translation>
    </message>
    <message>
        <source>Filtrando ... Seguidos</source>
        <translation>Filtrage ... Consécutifs</translation>
    </message>
    <message>
        <source>Filtrando ... Sumas</source>
        <translation>Filtrage ... Sommes</translation>
    </message>
    <message>
        <source>Filtrando ... Terminaciones</source>
        <translation>Filtrage ... Finales</translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>GROUPES DE NUMÉROS</translation>
    </message>
    <message>
        <source>GRUPOSRELACIONADOS</source>
        <translation>GROUPESLIÉS</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>PAIRS ET IMPAIRS</translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSITIONS</translation>
    </message>
    <message>
        <source>SEGUIDOS</source>
        <translation>CONSÉCUTIFS</translation>
    </message>
    <message>
        <source>SUMAS</source>
        <translation>SOMMES</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>FINALES</translation>
    </message>
</context>
<context>
    <name>GarantiasTextos</name>
    <message>
        <source>    de 5          de 4           de 3          de 2          de 1          de 0</source>
        <translation>    de 5          de 4           de 3          de 2          de 1          de 0</translation>
    </message>
    <message>
        <source> Aciertos</source>
        <translation> bons numéros</translation>
    </message>
    <message>
        <source> Apuestas)</source>
        <translation> grilles)</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Apuestas</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Apuestas actuales : </source>
        <translation>Grilles actuelles : </translation>
    </message>
    <message>
        <source>Calculando garantías y porcentajes ...</source>
        <translation>Calcul des garanties et des pourcentages ...</translation>
    </message>
    <message>
        <source>Cálculo de Garantías y de Porcentajes sólo sobre Números</source>
        <translation>Calcul des garanties et des pourcentages sur les numéros seulement</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Arrêter le traitement</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA CONDICIONADO</source>
        <translation>Garanties sur le SYSTÈME FILTRÉ</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA IMPORTADO</source>
        <translation>Garanties sur le SYSTÈME IMPORTÉ</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA TOTAL</source>
        <translation>Garanties sur le SYSTÈME TOTAL</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Enregistrer les grilles en mode ASCII (texte)</translation>
    </message>
    <message>
        <source>Información para copiar y pegar en otro lugar</source>
        <translation>Informations à copier et coller ailleurs</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Pourcentages</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Ver informe de garantías en el Bloc de Notas</source>
        <translation>Voir le rapport des garanties dans le Bloc-notes</translation>
    </message>
    <message>
        <source>si </source>
        <translation>si </translation>
    </message>
</context>
<context>
    <name>LogicaForm1</name>
    <message>
        <source>El juego de %1 estrellas se usará al abrir de nuevo el programa.</source>
        <translation>Le jeu à %1 étoiles sera utilisé au prochain démarrage du programme.</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source> : Debe rellenar al menos un acierto</source>
        <translation> : Vous devez cocher au moins un bon numéro</translation>
    </message>
    <message>
        <source> : No ha marcado ningún número y hay aciertos seleccionados</source>
        <translation> : Aucun numéro n'est coché alors que des bons numéros sont sélectionnés</translation>
    </message>
    <message>
        <source> APUESTAS</source>
        <translation> GRILLES</translation>
    </message>
    <message>
        <source> apuestas)</source>
        <translation> grilles)</translation>
    </message>
    <message>
        <source>AVISO : La Base fue importada desde el fichero en ASCII:</source>
        <translation>AVERTISSEMENT : La base a été importée depuis le fichier ASCII:</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>AVERTISSEMENT: VOUS DEVEZ SÉLECTIONNER AU MOINS 2 ÉTOILES</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS</source>
        <translation>AVERTISSEMENT: VOUS DEVEZ SÉLECTIONNER AU MOINS 5 NUMÉROS</translation>
    </message>
    <message>
        <source>AVISO: ES OBLIGATORIO SELECCIONAR SOLO 2 ESTRELLAS</source>
        <translation>AVERTISSEMENT: IL FAUT SÉLECTIONNER EXACTEMENT 2 ÉTOILES</translation>
    </message>
    <message>
        <source>AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR</source>
        <translation>AVERTISSEMENT: IL FAUT SÉLECTIONNER 5 NUMÉROS ET 2 ÉTOILES POUR VÉRIFIER</translation>
    </message>
    <message>
        <source>AVISO: Se han detectado valores distintos de (01,02,...,50) al importar algunas apuestas, </source>
        <translation>AVERTISSEMENT: Des valeurs autres que (01,02,...,50) ont été détectées lors de l'importation de certaines grilles, </translation>
    </message>
    <message>
        <source>AVISO: Se han importado 0 apuestas.</source>
        <translation>AVERTISSEMENT: 0 grille importée.</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 2 estrellas</source>
        <translation>AVERTISSEMENT: vous devez cocher 2 étoiles</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 5 números</source>
        <translation>AVERTISSEMENT: vous devez cocher 5 numéros</translation>
    </message>
    <message>
        <source>Analizando ...</source>
        <translation>Analyse en cours ...</translation>
    </message>
    <message>
        <source>Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta de dicho fichero.</source>
        <translation>Vous devez l'importer de nouveau avec l'option 'Depuis un fichier' si vous voulez que votre combinaison parte de ce fichier.</translation>
    </message>
    <message>
        <source>EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?</source>
        <translation>LE FICHIER EXISTE DÉJÀ, VOULEZ-VOUS LE REMPLACER ?</translation>
    </message>
    <message>
        <source>ERROR AL ABRIR EL FICHERO</source>
        <translation>ERREUR LORS DE L'OUVERTURE DU FICHIER</translation>
    </message>
    <message>
        <source>ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS</source>
        <translation>ERREUR LORS DE LA CRÉATION DU FICHIER DANS LE BLOC-NOTES</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO</source>
        <translation>ERREUR LORS DE L'ENREGISTREMENT DU FICHIER</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO CON LA REDUCCION</source>
        <translation>ERREUR LORS DE L'ENREGISTREMENT DU FICHIER DE LA RÉDUCTION</translation>
    </message>
    <message>
        <source>ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO</source>
        <translation>ERREUR LORS DE L'IMPORTATION DU FICHIER, FICHIER NON IMPORTÉ</translation>
    </message>
    <message>
        <source>ERROR en GRUPO</source>
        <translation>ERREUR dans le GROUPE</translation>
    </message>
    <message>
        <source>ERROR: Algún número DESTINO(en rojo) no tiene asignado número ORIGEN (Rellene los Combos)</source>
        <translation>ERREUR: Un numéro DESTINATION(en rouge) n'a pas de numéro ORIGINE attribué (Remplissez les listes)</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>ERREUR: Le nombre d'étoiles sélectionnées du système DESTINATION(en rouge) diffère de celui du système ORIGINE</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>ERREUR: Le nombre de numéros sélectionnés du système DESTINATION(en rouge) diffère de celui du système ORIGINE</translation>
    </message>
    <message>
        <source>ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS</source>
        <translation>ERREUR: VOUS DEVEZ REMPLIR LES CHAMPS DE L'INTERVALLE DE BULLETINS</translation>
    </message>
    <message>
        <source>ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y </source>
        <translation>ERREUR: L'INTERVALLE DE BULLETINS DOIT ÊTRE COMPRIS ENTRE 1 ET </translation>
    </message>
    <message>
        <source>ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y </source>
        <translation>ERREUR: LE NUMÉRO DE BULLETIN DOIT ÊTRE COMPRIS ENTRE 1 ET </translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0</source>
        <translation>ERREUR: LE NB DE GRILLES À GÉNÉRER DOIT ÊTRE SUPÉRIEUR À 0</translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL SISTEMA TOTAL (tiene </source>
        <translation>ERREUR: LE NB DE GRILLES À GÉNÉRER DOIT ÊTRE INFÉRIEUR OU ÉGAL AU NB DE GRILLES DU SYSTÈME TOTAL (il contient </translation>
    </message>
    <message>
        <source>ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada</source>
        <translation>ERREUR: Cette étoile du système ORIGINE est déjà sélectionnée</translation>
    </message>
    <message>
        <source>ERROR: Ese número del sistema ORIGEN ya esta seleccionado</source>
        <translation>ERREUR: Ce numéro du système ORIGINE est déjà sélectionné</translation>
    </message>
    <message>
        <source>ERROR: FICHERO DE AYUDA(ayudaZORVANDIA.pdf) NO ENCONTRADO O ERRONEO</source>
        <translation>ERREUR: FICHIER D'AIDE(ayudaZORVANDIA.pdf) INTROUVABLE OU ENDOMMAGÉ</translation>
    </message>
    <message>
        <source>ERROR: HAY MAS DE 2 ESTRELLAS SELECCIONADAS</source>
        <translation>ERREUR: PLUS DE 2 ÉTOILES SONT SÉLECTIONNÉES</translation>
    </message>
    <message>
        <source>ERROR: Hay 0 apuestas importadas</source>
        <translation>ERREUR: 0 grille importée</translation>
    </message>
    <message>
        <source>ERROR: La distancia máxima debe ser mayor que la mínima</source>
        <translation>ERREUR: La distance maximale doit être supérieure à la minimale</translation>
    </message>
    <message>
        <source>ERROR: La suma máxima debe ser menor que 240</source>
        <translation>ERREUR: La somme maximale doit être inférieure à 240</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima debe ser mayor que 15</source>
        <translation>ERREUR: La somme minimale doit être supérieure à 15</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima no puede ser mayor que la suma máxima</source>
        <translation>ERREUR: La somme minimale ne peut pas être supérieure à la somme maximale</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 1</source>
        <translation>ERREUR: LE SYSTÈME 1 N'EST PAS CHARGÉ</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 2</source>
        <translation>ERREUR: LE SYSTÈME 2 N'EST PAS CHARGÉ</translation>
    </message>
    <message>
        <source>ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO</source>
        <translation>ERREUR: AUCUN SYSTÈME GÉNÉRÉ À ENREGISTRER</translation>
    </message>
    <message>
        <source>ERROR: NO HAY SIGUIENTE BOLETO</source>
        <translation>ERREUR: IL N'Y A PAS DE BULLETIN SUIVANT</translation>
    </message>
    <message>
        <source>ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA</source>
        <translation>ERREUR: IMAGE INTROUVABLE DANS LE CHEMIN INDIQUÉ</translation>
    </message>
    <message>
        <source>ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES</source>
        <translation>ERREUR: LES GARANTIES ET LES POURCENTAGES N'ONT PAS ÉTÉ CALCULÉS</translation>
    </message>
    <message>
        <source>ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS</source>
        <translation>ERREUR: ENREGISTREMENT IMPOSSIBLE, LE SYSTÈME RÉSULTANT A 0 GRILLE</translation>
    </message>
    <message>
        <source>ERROR: No hay apuestas generadas</source>
        <translation>ERREUR: Aucune grille générée</translation>
    </message>
    <message>
        <source>ERROR: No se permiten valores nulos</source>
        <translation>ERREUR: Les valeurs nulles ne sont pas autorisées</translation>
    </message>
    <message>
        <source>ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR</source>
        <translation>ERREUR: UNE ERREUR S'EST PRODUITE LORS DE L'IMPRESSION</translation>
    </message>
    <message>
        <source>ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones</source>
        <translation>ERREUR: 0 grille générée après le filtrage, modifiez les conditions</translation>
    </message>
    <message>
        <source>ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias debe estar en orden ascendente</source>
        <translation>ERREUR: Si vous activez Distances ordonnées, la différence des distances doit être en ordre croissant</translation>
    </message>
    <message>
        <source>ERROR: Si activa un intervalo, es obligatorio poner valores &gt; 0 en todos los demás intervalos de distancias</source>
        <translation>ERREUR: Si vous activez un intervalle, il faut mettre des valeurs &gt; 0 dans tous les autres intervalles de distances</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR 0 ESTRELLAS</source>
        <translation>ERREUR: VOUS DEVEZ SÉLECTIONNER 0 ÉTOILE</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>ERREUR: VOUS DEVEZ SÉLECTIONNER AU MOINS 2 ÉTOILES</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia máxima esta en blanco</source>
        <translation>ERREUR: une valeur de distance maximale est vide</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia mínima esta en blanco</source>
        <translation>ERREUR: une valeur de distance minimale est vide</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones máxima esta en blanco</source>
        <translation>ERREUR: la valeur de la somme des finales maximale est vide</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones mínima esta en blanco</source>
        <translation>ERREUR: la valeur de la somme des finales minimale est vide</translation>
    </message>
    <message>
        <source>ERROR: la suma de terminaciones máxima debe ser mayor que la mínima</source>
        <translation>ERREUR: la somme des finales maximale doit être supérieure à la minimale</translation>
    </message>
    <message>
        <source>ERRORES detectados al abrir la BASE:</source>
        <translation>ERREURS détectées à l'ouverture de la BASE:</translation>
    </message>
    <message>
        <source>El fichero ha de estar en formato: 01020304050607 o 0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 06 07</source>
        <translation>Le fichier doit être au format: 01020304050607 ou 0102030405*0607 ou 01,02,03,04,05+06,07 ou 01 02 03 04 05 06 07</translation>
    </message>
    <message>
        <source>HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>UN FICHIER IMPORTÉ EXISTE ET SERA EFFACÉ, VOULEZ-VOUS CONTINUER QUAND MÊME ?</translation>
    </message>
    <message>
        <source>INTRODUZCA UN NOMBRE DE FICHERO</source>
        <translation>SAISISSEZ UN NOM DE FICHIER</translation>
    </message>
    <message>
        <source>NO EXISTE NINGUN FICHERO CON ESE NOMBRE</source>
        <translation>AUCUN FICHIER NE PORTE CE NOM</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>LA COMBINAISON ACTUELLE N'A PAS ÉTÉ ENREGISTRÉE EN XML, VOULEZ-VOUS CONTINUER QUAND MÊME ?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?</source>
        <translation>LA COMBINAISON ACTUELLE N'A PAS ÉTÉ ENREGISTRÉE EN XML, VOULEZ-VOUS LA RÉINITIALISER QUAND MÊME ?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?</source>
        <translation>LA COMBINAISON ACTUELLE N'A PAS ÉTÉ ENREGISTRÉE EN XML, VOULEZ-VOUS QUITTER QUAND MÊME ?</translation>
    </message>
    <message>
        <source>No puede haber más condiciones que subgrupos activados</source>
        <translation>Il ne peut pas y avoir plus de conditions que de sous-groupes activés</translation>
    </message>
    <message>
        <source>SOLO SE PUEDEN IMPORTAR </source>
        <translation>IMPORTATION LIMITÉE À </translation>
    </message>
    <message>
        <source>Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?</source>
        <translation>Plus de 3.000.000 de grilles ont été générées, voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Si activa un subgrupo, debe de haber al menos una condición marcada</source>
        <translation>Si vous activez un sous-groupe, au moins une condition doit être cochée</translation>
    </message>
    <message>
        <source>dichos caracteres han sido sustituidos por el 01.</source>
        <translation>ces caractères ont été remplacés par 01.</translation>
    </message>
    <message>
        <source>estrella fuera de 1..%1: </source>
        <translation>étoile hors de 1..%1: </translation>
    </message>
    <message>
        <source>estrella repetida: </source>
        <translation>étoile répétée: </translation>
    </message>
    <message>
        <source>número fuera de 1..%1: </source>
        <translation>numéro hors de 1..%1: </translation>
    </message>
    <message>
        <source>número repetido: </source>
        <translation>numéro répété: </translation>
    </message>
    <message>
        <source>¿ IMPRIMIR TODOS LOS BOLETOS ?</source>
        <translation>IMPRIMER TOUS LES BULLETINS ?</translation>
    </message>
</context>
<context>
    <name>TablaTextosForm1</name>
    <message>
        <source>    Calcular</source>
        <translation>    Calculer</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Desarrollos</source>
        <translation>&amp;Développements</translation>
    </message>
    <message>
        <source>&amp;Utilidades</source>
        <translation>&amp;Utilitaires</translation>
    </message>
    <message>
        <source>1.Bajos y Altos</source>
        <translation>1.Bas et hauts</translation>
    </message>
    <message>
        <source>10.Posiciones</source>
        <translation>10.Positions</translation>
    </message>
    <message>
        <source>2.Decenas</source>
        <translation>2.Dizaines</translation>
    </message>
    <message>
        <source>3.Distancias</source>
        <translation>3.Distances</translation>
    </message>
    <message>
        <source>4.Grupos de números</source>
        <translation>4.Groupes de numéros</translation>
    </message>
    <message>
        <source>5.Pares e Impares</source>
        <translation>5.Pairs et impairs</translation>
    </message>
    <message>
        <source>6.Seguidos</source>
        <translation>6.Consécutifs</translation>
    </message>
    <message>
        <source>7.Sumas</source>
        <translation>7.Sommes</translation>
    </message>
    <message>
        <source>8.Terminaciones</source>
        <translation>8.Finales</translation>
    </message>
    <message>
        <source>9.Grupos Relacionados</source>
        <translation>9.Groupes liés</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Abrir Base en XML</source>
        <translation>Ouvrir une base en XML</translation>
    </message>
    <message>
        <source>Abrir una BASE y filtros en XML</source>
        <translation>Ouvrir une BASE et ses filtres en XML</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Ouvrir une combinaison en ASCII</translation>
    </message>
    <message>
        <source>Acerca de ...</source>
        <translation>À propos de ...</translation>
    </message>
    <message>
        <source>Activa y desactiva el modo Aleatorio</source>
        <translation>Active et désactive le mode aléatoire</translation>
    </message>
    <message>
        <source>Activa y desactiva los ciclos en la reducción</source>
        <translation>Active et désactive les cycles de la réduction</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Algebra de Combinaciones</source>
        <translation>Algèbre de combinaisons</translation>
    </message>
    <message>
        <source>Análisis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Apu. Iniciales :</source>
        <translation>Gril. initiales :</translation>
    </message>
    <message>
        <source>Apu. reducidas :</source>
        <translation>Gril. réduites :</translation>
    </message>
    <message>
        <source>Apu.condicionadas :</source>
        <translation>Gril. filtrées :</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Buscar un sistema menor con la misma garantía</source>
        <translation>Chercher un système plus petit avec la même garantie</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate</comment>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate Combination</comment>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Calcular Combinación</source>
        <translation>Calculer la combinaison</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Comprobar Versión</source>
        <translation>Vérifier la version</translation>
    </message>
    <message>
        <source>Desactiva todos los filtros sin borrarlos</source>
        <translation>Désactive tous les filtres sans les effacer</translation>
    </message>
    <message>
        <source>Desde cero ...</source>
        <translation>Depuis zéro ...</translation>
    </message>
    <message>
        <source>Desde fichero</source>
        <translation>Depuis un fichier</translation>
    </message>
    <message>
        <source>Escrutador</source>
        <translation>Vérificateur</translation>
    </message>
    <message>
        <source>Estrellas :</source>
        <translation>Étoiles :</translation>
    </message>
    <message>
        <source>Fichero :</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Garantías</source>
        <translation>Garanties</translation>
    </message>
    <message>
        <source>Garantías y Premios</source>
        <translation>Garanties et gains</translation>
    </message>
    <message>
        <source>Genera X apuestas al azar</source>
        <translation>Génère X grilles au hasard</translation>
    </message>
    <message>
        <source>Genera X estrellas al azar</source>
        <translation>Génère X étoiles au hasard</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Génère X numéros au hasard</translation>
    </message>
    <message>
        <source>Generador de Apuestas</source>
        <translation>Générateur de grilles</translation>
    </message>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Enregistrement, veuillez patienter ...</translation>
    </message>
    <message>
        <source>Guardar Base en XML</source>
        <translation>Enregistrer la base en XML</translation>
    </message>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Enregistrer les grilles en mode ASCII</translation>
    </message>
    <message>
        <source>Guardar modo ASCII</source>
        <translation>Enregistrer en mode ASCII</translation>
    </message>
    <message>
        <source>Guardar una BASE y filtros en XML</source>
        <translation>Enregistrer une BASE et ses filtres en XML</translation>
    </message>
    <message>
        <source>Imprimir Boletos</source>
        <translation>Imprimer les bulletins</translation>
    </message>
    <message>
        <source>Imprimir Combinación</source>
        <translation>Imprimer la combinaison</translation>
    </message>
    <message>
        <source>Imprimir informe de apuestas detallado</source>
        <translation>Imprimer un rapport détaillé des grilles</translation>
    </message>
    <message>
        <source>Inicializa a 100 el %</source>
        <translation>Remet le % à 100</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación (filtros, números y estrellas)</source>
        <translation>Réinitialise toute la combinaison (filtres, numéros et étoiles)</translation>
    </message>
    <message>
        <source>Inicializa todas las estrellas</source>
        <translation>Réinitialise toutes les étoiles</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Réinitialise tous les numéros</translation>
    </message>
    <message>
        <source>Juego de 12 estrellas</source>
        <translation>Jeu à 12 étoiles</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta columna</source>
        <translation>Coche/décoche cette colonne</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta fila</source>
        <translation>Coche/décoche cette ligne</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas un resumen de la combinación BASE y sus filtros activos</source>
        <translation>Affiche dans le Bloc-notes un résumé de la combinaison BASE et de ses filtres actifs</translation>
    </message>
    <message>
        <source>Nueva Base en XML</source>
        <translation>Nouvelle base en XML</translation>
    </message>
    <message>
        <source>NºApues.</source>
        <translation>Nb grilles</translation>
    </message>
    <message>
        <source>Número de apuestas eliminadas por el filtro</source>
        <translation>Nombre de grilles éliminées par le filtre</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Opciones de reducción</source>
        <translation>Options de réduction</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Selecciona todas las estrellas</source>
        <translation>Sélectionne toutes les étoiles</translation>
    </message>
    <message>
        <source>Selecciona todos los números</source>
        <translation>Sélectionne tous les numéros</translation>
    </message>
    <message>
        <source>Sistemas Propios</source>
        <translation>Systèmes personnels</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Ver Informe de Apuestas Eliminadas</source>
        <translation>Voir le rapport des grilles éliminées</translation>
    </message>
    <message>
        <source>Ver Resumen de Filtros</source>
        <translation>Voir le résumé des filtres</translation>
    </message>
    <message>
        <source>Ver informe de apuestas eliminadas en el Bloc de Notas</source>
        <translation>Voir le rapport des grilles éliminées dans le Bloc-notes</translation>
    </message>
    <message>
        <source>Ver las apuestas en el Bloc de Notas</source>
        <translation>Voir les grilles dans le Bloc-notes</translation>
    </message>
    <message>
        <source>Web: </source>
        <translation>Web: </translation>
    </message>
</context>
<context>
    <name>TextosAccesibles</name>
    <message>
        <source>, marcada</source>
        <translation>, cochée</translation>
    </message>
    <message>
        <source>, marcado</source>
        <translation>, coché</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>number</comment>
        <translation>, non coché</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>star</comment>
        <translation>, non cochée</translation>
    </message>
    <message>
        <source>Estrella </source>
        <translation>Étoile </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Las flechas mueven; Espacio o Intro marca o desmarca</source>
        <translation>Les flèches déplacent ; Espace ou Entrée coche ou décoche</translation>
    </message>
    <message>
        <source>Número </source>
        <translation>Numéro </translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
</context>
<context>
    <name>TextosForm1</name>
    <message>
        <source>Copiar apuestas</source>
        <translation>Copier les grilles</translation>
    </message>
</context>
<context>
    <name>TextosImprimir</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>1. Margen Izquierdo :</source>
        <translation>1. Marge gauche :</translation>
    </message>
    <message>
        <source>2. Margen Superior  :</source>
        <translation>2. Marge haute  :</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>APUESTAS por BOLETO :</source>
        <translation>GRILLES par BULLETIN :</translation>
    </message>
    <message>
        <source>BASE ..... :</source>
        <translation>BASE ..... :</translation>
    </message>
    <message>
        <source>BOLETOS :</source>
        <translation>BULLETINS :</translation>
    </message>
    <message>
        <source>Boleto anterior</source>
        <translation>Bulletin précédent</translation>
    </message>
    <message>
        <source>Boleto siguiente</source>
        <translation>Bulletin suivant</translation>
    </message>
    <message>
        <source>Ca&amp;libración</source>
        <translation>É&amp;talonnage</translation>
    </message>
    <message>
        <source>Gráfico de Ayuda Reverso de los boletos</source>
        <translation>Aide graphique: verso des bulletins</translation>
    </message>
    <message>
        <source>IMPRESORA :</source>
        <translation>IMPRIMANTE :</translation>
    </message>
    <message>
        <source>IMPRIMIR TODOS LOS BOLETOS</source>
        <translation>IMPRIMER TOUS LES BULLETINS</translation>
    </message>
    <message>
        <source>IMPRIMIR UN INTERVALO DE BOLETOS</source>
        <translation>IMPRIMER UN INTERVALLE DE BULLETINS</translation>
    </message>
    <message>
        <source>IMPRIMIR UN SOLO BOLETO</source>
        <translation>IMPRIMER UN SEUL BULLETIN</translation>
    </message>
    <message>
        <source>INTERVALO :</source>
        <translation>INTERVALLE :</translation>
    </message>
    <message>
        <source>Imp. &amp;Sigu.</source>
        <translation>Imp. &amp;suiv.</translation>
    </message>
    <message>
        <source>Imprime el contorno de todas las casillas del modelo para ajustar los márgenes</source>
        <translation>Imprime le contour de toutes les cases du modèle pour ajuster les marges</translation>
    </message>
    <message>
        <source>Imprime el siguiente boleto</source>
        <translation>Imprime le bulletin suivant</translation>
    </message>
    <message>
        <source>Imprime un resumen con la información general de la combinación</source>
        <translation>Imprime un résumé avec les informations générales de la combinaison</translation>
    </message>
    <message>
        <source>Imprimir Cabecera y Nº Boleto ......... :</source>
        <translation>Imprimer l'en-tête et le n° du bulletin ... :</translation>
    </message>
    <message>
        <source>Imprimir Códigos de Barras .............. :</source>
        <translation>Imprimer les codes-barres ..................... :</translation>
    </message>
    <message>
        <source>Imprimir Estrellas .............................. :</source>
        <translation>Imprimer les étoiles ............................... :</translation>
    </message>
    <message>
        <source>Nº DE BOLETO A IMPRIMIR :</source>
        <translation>N° DU BULLETIN À IMPRIMER :</translation>
    </message>
    <message>
        <source>ORIENTACION :</source>
        <translation>ORIENTATION :</translation>
    </message>
    <message>
        <source>PANEL DE IMPRESION</source>
        <translation>PANNEAU D'IMPRESSION</translation>
    </message>
    <message>
        <source>PRECIO .. :</source>
        <translation>PRIX .... :</translation>
    </message>
    <message>
        <source>Permite valores negativos</source>
        <translation>Accepte les valeurs négatives</translation>
    </message>
    <message>
        <source>TIPO BOLETO :</source>
        <translation>TYPE DE BULLETIN :</translation>
    </message>
    <message>
        <source>TIPO DE PAPEL :</source>
        <translation>TYPE DE PAPIER :</translation>
    </message>
    <message>
        <source>VISTA PREVIA</source>
        <translation>APERÇU</translation>
    </message>
</context>
<context>
    <name>frmComprobarVersion</name>
    <message>
        <source>Comprobando ...</source>
        <translation>Vérification ...</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Comprobar versión</source>
        <translation>Vérifier la version</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Novedades</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Versión Actual</source>
        <translation>Version actuelle</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>Au &amp;hasard</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Ouvrir une combinaison en ASCII</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Ce qu'auraient donné ces grilles lors des tirages passés</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>VÉRIFICATEUR</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Vérifie la combinaison</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Vérification ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Étoiles gagnantes</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Génère automatiquement une combinaison gagnante</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Imprime la combinaison</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Imprime un rapport détaillé des grilles</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Réinitialise tous les numéros</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Numéros gagnants</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Résumé des gains</translation>
    </message>
</context>
</TS>
