<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="IDS_SPLIT">
        <source>Split</source>
        <translation>Intermedio</translation>
    </message>
    <message id="IDS_BUTTONTEXTON">
        <source>Button Text ON</source>
        <translation>Testo dei pulsanti ATTIVATO</translation>
    </message>
    <message id="IDS_BUTTONTEXTOFF">
        <source>Button Text OFF</source>
        <translation>Testo dei pulsanti DISATTIVATO</translation>
    </message>
    <message id="IDS_FORMULAERROR">
        <source>Error in formula.</source>
        <translation>Errore nella formula.</translation>
    </message>
    <message id="IDS_SETTINGSDAMAGED">
        <source>The settings file was damaged and has been kept as %1. Default settings are used.</source>
        <translation>Il file delle impostazioni era danneggiato ed è stato conservato come %1. Vengono usate le impostazioni predefinite.</translation>
    </message>
    <message id="IDS_CALC_CENTRELINEDEVIATION">
        <source>Calculating Centre Line Deviation</source>
        <translation>Calcolo della deviazione dalla linea centrale</translation>
    </message>
    <message id="IDS_LINES_LOADED">
        <source>Lines Loaded :</source>
        <translation>Righe caricate :</translation>
    </message>
</context>
</TS>
