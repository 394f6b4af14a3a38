<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Relation</name>
    <message numerus="yes">
        <location filename="../src/zoneclock/relation.cpp" line="+26"/>
        <source>%n minute(s)</source>
        <extracomment>How far one clock is from another: a number of minutes</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n hour(s)</source>
        <extracomment>How far one clock is from another: a number of hours</extracomment>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <location filename="../src/mainwindow/moment_commands.cpp" line="+96"/>
        <source>%n day(s)</source>
        <extracomment>How far the moment shown is from now: a number of days</extracomment>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n hour(s)</source>
        <extracomment>How far the moment shown is from now: a number of hours</extracomment>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n minute(s)</source>
        <extracomment>How far the moment shown is from now: a number of minutes</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message numerus="yes">
        <location filename="../src/mainwindow/zone_list.cpp" line="+234"/>
        <source>%n match(es)</source>
        <extracomment>How many zones and places the zone list found for what was typed</extracomment>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
</context>
</TS>
