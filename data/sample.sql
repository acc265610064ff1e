-- Reference data and example houses of the sample project database (sources: README.md).
-- Loaded after schema.sql into a new file by the build.

BEGIN;

INSERT INTO DBInfo (DBVersion, Comments) VALUES (2, 'Domvik sample project database');

INSERT INTO LOOKUP_Foundation (ID, Name) VALUES
    (0, 'Basement'),
    (1, 'Crawlspace'),
    (2, 'Slab-On-Grade');

INSERT INTO LOOKUP_HVACSystemType (ID, Description) VALUES
    (0, 'Gas Furnace / AC'),
    (1, 'Electric Heat Pump'),
    (2, 'Electric Resistance');

INSERT INTO LOOKUP_HouseType (ID, Stories, Construction, Vintage, Description) VALUES
    (0, 1, 'Frame', 'New', '1 Story Frame, New Construction'),
    (1, 1, 'Masonry', 'New', '1 Story Masonry, New Construction'),
    (2, 1, 'Frame', 'Existing', '1 Story Frame, Existing Construction'),
    (3, 1, 'Masonry', 'Existing', '1 Story Masonry, Existing Construction'),
    (4, 2, 'Frame', 'New', '2 Story Frame, New Construction'),
    (5, 2, 'Masonry', 'New', '2 Story Masonry, New Construction'),
    (6, 2, 'Frame', 'Existing', '2 Story Frame, Existing Construction'),
    (7, 2, 'Masonry', 'Existing', '2 Story Masonry, Existing Construction');

-- The shading choices of the simulation library, numbered from 1 (the simulation's number
-- is the ID minus 1).
INSERT INTO LOOKUP_SolarGainControl (ID, Description) VALUES
    (1, 'None'),
    (2, 'Interior Blinds or Drapes'),
    (3, 'Exterior Shades or Awnings'),
    (4, 'Exterior Solar Screens'),
    (5, 'Overhang'),
    (6, 'Reflective Film or Tinted Glazing'),
    (7, 'Trees or Neighbouring Buildings');

-- The windows that size the equipment of existing houses; BaseWindow names the simulation
-- library's entry.
INSERT INTO LOOKUP_BaseWindow (ID, Name, Description, BaseWindow) VALUES
    (1901, 'Single, Aluminum frame',
     '1901 -- Single Glazed Clear Aluminum (U=1.30, SHGC=0.74)', '1901'),
    (2905, 'Double, Wood/vinyl frame',
     '2905 -- Double Glazed Clear Wood/Vinyl Frame (U=0.49, SHGC=0.57)', '2905'),
    (2913, 'Single, Wood frame',
     '2913 -- Single Glazed Wood/Vinyl Frame (U=0.87, SHGC=0.66)', '2913');

-- Constructions by the package column they serve; a name may serve several columns.
INSERT INTO LOOKUP_Construction (Name, Type, Value) VALUES
    ('R-11 Attic', 'Ceil', 'ceil_r11'),
    ('R-19 Attic', 'Ceil', 'ceil_r19'),
    ('R-30 Attic', 'Ceil', 'ceil_r30'),
    ('R-38 Attic', 'Ceil', 'ceil_r38'),
    ('R-49 Attic', 'Ceil', 'ceil_r49'),
    ('Uninsulated', 'Wall', 'wall_r0'),
    ('R-11 Wall', 'Wall', 'wall_r11'),
    ('R-13 Wall', 'Wall', 'wall_r13'),
    ('R-13+5 Wall', 'Wall', 'wall_r13_r5'),
    ('R-21+5 Wall', 'Wall', 'wall_r21_r5'),
    ('Uninsulated', 'Cslab', 'slab_r0'),
    ('R-10 Slab Edge', 'Cslab', 'slab_r10'),
    ('Uninsulated', 'Cwall', 'cwall_r0'),
    ('R-5 Crawlspace Wall', 'Cwall', 'cwall_r5'),
    ('R-10 Crawlspace Wall', 'Cwall', 'cwall_r10'),
    ('R-19 Crawlspace Wall', 'Cwall', 'cwall_r19'),
    ('Uninsulated', 'Bwall', 'bwall_r0'),
    ('R-5 Basement Wall', 'Bwall', 'bwall_r5'),
    ('R-10 Basement Wall', 'Bwall', 'bwall_r10'),
    ('R-15 Basement Wall', 'Bwall', 'bwall_r15'),
    ('Uninsulated', 'Bflr', 'bflr_r0'),
    ('Uninsulated', 'Flr', 'flr_r0'),
    ('R-11 Floor', 'Flr', 'flr_r11'),
    ('R-13 Floor', 'Flr', 'flr_r13'),
    ('R-19 Floor', 'Flr', 'flr_r19'),
    ('R-30 Floor', 'Flr', 'flr_r30');

-- Envelope packages per climate region; existing-house packages name the window that sizes
-- their equipment, new-house packages none (0).
INSERT INTO DOMVIK_Package (ID, Name, Ceil, Wall, Cslab, Cwall, Bwall, Bflr, Flr, [Window],
                            Description, Protected) VALUES
    (1, 'Hot Climate, New', 'R-30 Attic', 'R-13 Wall', 'Uninsulated', 'Uninsulated', 'Uninsulated',
     'Uninsulated', 'R-13 Floor', 0, 'New construction at the 2015 IECC prescriptive levels, climate zones 1 and 2', 1),
    (2, 'Hot Climate, Existing', 'R-11 Attic', 'Uninsulated', 'Uninsulated', 'Uninsulated', 'Uninsulated',
     'Uninsulated', 'Uninsulated', 1901, 'Typical house built before 1980, climate zones 1 and 2', 1),
    (3, 'Warm Climate, New', 'R-38 Attic', 'R-13+5 Wall', 'Uninsulated', 'R-5 Crawlspace Wall', 'R-5 Basement Wall',
     'Uninsulated', 'R-19 Floor', 0, 'New construction at the 2015 IECC prescriptive levels, climate zone 3', 1),
    (4, 'Warm Climate, Existing', 'R-19 Attic', 'R-11 Wall', 'Uninsulated', 'Uninsulated', 'Uninsulated',
     'Uninsulated', 'Uninsulated', 1901, 'Typical house built before 1980, climate zone 3', 1),
    (5, 'Mixed Climate, New', 'R-49 Attic', 'R-13+5 Wall', 'R-10 Slab Edge', 'R-10 Crawlspace Wall', 'R-10 Basement Wall',
     'Uninsulated', 'R-19 Floor', 0, 'New construction at the 2015 IECC prescriptive levels, climate zone 4', 1),
    (6, 'Mixed Climate, Existing', 'R-19 Attic', 'R-11 Wall', 'Uninsulated', 'Uninsulated', 'Uninsulated',
     'Uninsulated', 'Uninsulated', 2913, 'Typical house built before 1980, climate zone 4', 1),
    (7, 'Cool Climate, New', 'R-49 Attic', 'R-13+5 Wall', 'R-10 Slab Edge', 'R-10 Crawlspace Wall', 'R-10 Basement Wall',
     'Uninsulated', 'R-30 Floor', 0, 'New construction at the 2015 IECC prescriptive levels, climate zone 5', 1),
    (8, 'Cool Climate, Existing', 'R-19 Attic', 'R-11 Wall', 'Uninsulated', 'Uninsulated', 'Uninsulated',
     'Uninsulated', 'R-11 Floor', 2913, 'Typical house built before 1980, climate zone 5', 1),
    (9, 'Cold Climate, New', 'R-49 Attic', 'R-21+5 Wall', 'R-10 Slab Edge', 'R-19 Crawlspace Wall', 'R-15 Basement Wall',
     'Uninsulated', 'R-30 Floor', 0, 'New construction at the 2015 IECC prescriptive levels, climate zones 6 to 8', 1),
    (10, 'Cold Climate, Existing', 'R-30 Attic', 'R-11 Wall', 'Uninsulated', 'Uninsulated', 'Uninsulated',
     'Uninsulated', 'R-11 Floor', 2905, 'Typical house built before 1980, climate zones 6 to 8', 1);

-- Locations: weather file weather/<TMY3 file name without _TMY3.epw>.bin in the DOE-2 folder;
-- packages and default foundation by climate zone. The zone's reference city is protected.
-- Baltimore has ID 0: the house form's sample house refers to location 0 and takes the default
-- package 5, which is the new-house package of Baltimore's zone 4.
INSERT INTO LOOKUP_Location (ID, CityName, WeatherFile, ClimateZone, ExistingPackage,
                             NewPackage, DefaultFoundation, Protected) VALUES
    (0, 'Baltimore, MD', 'weather/USA_MD_Baltimore-Washington.Intl.Marshall.AP.724060.bin', 4, 6, 5, 1, 1),
    (1, 'Miami, FL', 'weather/USA_FL_Miami-Opa.Locka.Exec.AP.722024.bin', 1, 2, 1, 2, 1),
    (2, 'Houston, TX', 'weather/USA_TX_Houston-Bush.Intercontinental.AP.722430.bin', 2, 2, 1, 2, 1),
    (3, 'Phoenix, AZ', 'weather/USA_AZ_Phoenix-Sky.Harbor.Intl.AP.722780.bin', 2, 2, 1, 2, 0),
    (4, 'Atlanta, GA', 'weather/USA_GA_Atlanta-Hartsfield-Jackson.Intl.AP.722190.bin', 3, 4, 3, 1, 1),
    (5, 'Las Vegas, NV', 'weather/USA_NV_Las.Vegas-McCarran.Intl.AP.723860.bin', 3, 4, 3, 1, 0),
    (6, 'Los Angeles, CA', 'weather/USA_CA_Los.Angeles.Intl.AP.722950.bin', 3, 4, 3, 1, 0),
    (7, 'San Francisco, CA', 'weather/USA_CA_San.Francisco.Intl.AP.724940.bin', 3, 4, 3, 1, 0),
    (9, 'Albuquerque, NM', 'weather/USA_NM_Albuquerque.Intl.AP.723650.bin', 4, 6, 5, 1, 0),
    (10, 'Seattle, WA', 'weather/USA_WA_Seattle-Tacoma.Intl.AP.727930.bin', 4, 6, 5, 1, 0),
    (11, 'Chicago, IL', 'weather/USA_IL_Chicago.OHare.Intl.AP.725300.bin', 5, 8, 7, 0, 1),
    (12, 'Worcester, MA', 'weather/USA_MA_Worcester.Rgnl.AP.725095.bin', 5, 8, 7, 0, 0),
    (13, 'Denver (Aurora), CO', 'weather/USA_CO_Aurora-Buckley.AFB.724695.bin', 5, 8, 7, 0, 0),
    (14, 'Minneapolis, MN', 'weather/USA_MN_Minneapolis-St.Paul.Intl.AP.726580.bin', 6, 10, 9, 0, 1),
    (15, 'Helena, MT', 'weather/USA_MT_Helena.Rgnl.AP.727720.bin', 6, 10, 9, 0, 0),
    (16, 'Duluth, MN', 'weather/USA_MN_Duluth.Intl.AP-Duluth.ANGB.727450.bin', 7, 10, 9, 0, 1),
    (17, 'Fairbanks, AK', 'weather/USA_AK_Fairbanks.Intl.AP.702610.bin', 8, 10, 9, 0, 1);

-- Window types (IDs 1 to 12 belong to the simulation): U-factor W/m2.K, width and height mm,
-- area m2, air leakage l/s per m2.
INSERT INTO LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height, Protected,
                          Infiltration, Source) VALUES
    (13, 'Single Clear, Aluminum', 7.21, 0.75, 1.80, 1500, 1200, 1, 5.08,
     'Sample library'),
    (14, 'Single Clear, Wood/Vinyl', 5.05, 0.64, 1.80, 1200, 1500, 1, 2.54,
     'Sample library'),
    (15, 'Single Bronze Tint, Aluminum', 7.21, 0.63, 1.80, 1500, 1200, 1, 5.08,
     'Sample library'),
    (16, 'Double Clear, Aluminum', 4.49, 0.67, 1.80, 1500, 1200, 1, 2.54,
     'Sample library'),
    (17, 'Double Clear, Aluminum Thermal Break', 3.63, 0.63, 1.80, 1500, 1200, 1, 1.52,
     'Sample library'),
    (18, 'Double Clear, Wood/Vinyl', 2.78, 0.57, 1.80, 1200, 1500, 1, 1.52,
     'Sample library'),
    (19, 'Double Bronze Tint, Wood/Vinyl', 2.78, 0.43, 1.80, 1200, 1500, 1, 1.52,
     'Sample library'),
    (20, 'Double Low-E High Solar Gain, Wood/Vinyl, Argon', 1.82, 0.53, 1.80, 1200, 1500, 1, 1.02,
     'Sample library'),
    (21, 'Double Low-E Moderate Solar Gain, Wood/Vinyl, Argon', 1.70, 0.40, 1.80, 1200, 1500, 1, 1.02,
     'Sample library'),
    (22, 'Double Low-E Low Solar Gain, Wood/Vinyl, Argon', 1.65, 0.26, 1.80, 1200, 1500, 1, 1.02,
     'Sample library'),
    (23, 'Double Low-E High Solar Gain, Aluminum Thermal Break', 2.84, 0.52, 1.80, 1500, 1200, 1, 1.52,
     'Sample library'),
    (24, 'Double Low-E Low Solar Gain, Aluminum Thermal Break', 2.61, 0.31, 1.80, 1500, 1200, 1, 1.52,
     'Sample library'),
    (25, 'Double Low-E Low Solar Gain, Aluminum', 3.41, 0.33, 1.80, 1500, 1200, 0, 2.54,
     'Sample library'),
    (26, 'Double Low-E High Solar Gain, Insulated Frame, Argon', 1.53, 0.50, 1.80, 1200, 1500, 0, 0.51,
     'Sample library'),
    (27, 'Double Low-E Moderate Solar Gain, Insulated Frame, Argon', 1.48, 0.38, 1.80, 1200, 1500, 0, 0.51,
     'Sample library'),
    (28, 'Double Low-E Low Solar Gain, Insulated Frame, Argon', 1.42, 0.25, 1.80, 1200, 1500, 0, 0.51,
     'Sample library'),
    (29, 'Triple Clear, Wood/Vinyl', 1.87, 0.50, 1.80, 1200, 1500, 0, 1.02,
     'Sample library'),
    (30, 'Triple Low-E High Solar Gain, Insulated Frame, Krypton', 0.97, 0.45, 1.80, 1200, 1500, 0, 0.51,
     'Sample library'),
    (31, 'Triple Low-E Moderate Solar Gain, Insulated Frame, Argon', 1.08, 0.35, 1.80, 1200, 1500, 0, 0.51,
     'Sample library'),
    (32, 'Triple Low-E Low Solar Gain, Insulated Frame, Argon', 1.02, 0.24, 1.80, 1200, 1500, 0, 0.51,
     'Sample library'),
    (33, 'Triple Low-E Moderate Solar Gain, Wood/Vinyl, Argon', 1.25, 0.33, 1.80, 1200, 1500, 0, 0.76,
     'Sample library'),
    (34, 'Double Low-E Moderate Solar Gain Casement, Wood/Vinyl', 1.59, 0.30, 0.90, 600, 1500, 0, 0.51,
     'Sample library'),
    (35, 'Double Low-E Picture Window, Wood/Vinyl', 1.53, 0.42, 1.80, 1200, 1500, 0, 0.25,
     'Sample library'),
    (36, 'Double Low-E Skylight, Aluminum Thermal Break', 3.01, 0.35, 1.44, 1200, 1200, 0, 1.52,
     'Sample library');

-- Residential rates: electricity in $/kWh, natural gas in $ per 100,000 Btu (therm).
INSERT INTO LOOKUP_ElectricRates (ID, Name, Rate) VALUES
    (1, 'U.S. Average', 0.15),
    (2, 'Alaska', 0.24),
    (3, 'Arizona', 0.14),
    (4, 'California', 0.26),
    (5, 'Colorado', 0.14),
    (6, 'Florida', 0.14),
    (7, 'Georgia', 0.13),
    (8, 'Illinois', 0.15),
    (9, 'Maryland', 0.15),
    (10, 'Massachusetts', 0.26),
    (11, 'Minnesota', 0.14),
    (12, 'Montana', 0.12),
    (13, 'Nevada', 0.14),
    (14, 'New Mexico', 0.14),
    (15, 'Texas', 0.14),
    (16, 'Washington', 0.10);

INSERT INTO LOOKUP_GasRates (ID, Name, Rate) VALUES
    (1, 'U.S. Average', 1.42),
    (2, 'Alaska', 1.16),
    (3, 'Arizona', 1.93),
    (4, 'California', 1.83),
    (5, 'Colorado', 1.16),
    (6, 'Florida', 2.41),
    (7, 'Georgia', 1.83),
    (8, 'Illinois', 1.25),
    (9, 'Maryland', 1.64),
    (10, 'Massachusetts', 1.93),
    (11, 'Minnesota', 1.16),
    (12, 'Montana', 1.06),
    (13, 'Nevada', 1.35),
    (14, 'New Mexico', 1.25),
    (15, 'Texas', 1.54),
    (16, 'Washington', 1.45);

-- Example houses with their five window groups (North, East, South, West, Skylight).
INSERT INTO DOMVIK_House (ID, Name, HouseTypeID, EnvelopePackage, FoundationType,
                          HVACSystemType, TotalFloorArea, TotalWindowArea, ElecCostID,
                          ElectCost, GasCostID, GasCost, Description, LocationID, Template,
                          WindowLock, Status) VALUES
    (1, 'Chicago Ranch', 0, 7, 0, 0, 167.2, 20.00, 8,
     0.15, 8, 1.25,
     'One-story new frame house with a full basement', 11, NULL, 1, 1),
    (2, 'Phoenix Two-Story', 4, 1, 2, 1, 232.3, 22.00, 3,
     0.14, 3, 1.93,
     'Two-story new frame house on a slab, heat pump', 3, NULL, 1, 1),
    (3, 'Atlanta Older Home', 2, 4, 1, 0, 139.4, 15.00, 7,
     0.13, 7, 1.83,
     'One-story frame house of the 1960s over a crawlspace', 4, NULL, 1, 1),
    (4, 'Minneapolis Masonry', 7, 10, 0, 0, 204.4, 22.44, 11,
     0.14, 11, 1.16,
     'Two-story brick house of the 1950s with a basement and one skylight', 14, NULL, 0, 1),
    (5, 'Seattle Heat Pump', 1, 5, 1, 1, 158.0, 19.00, 16,
     0.10, 16, 1.45,
     'One-story new masonry house over a crawlspace, heat pump', 10, NULL, 1, 1);

INSERT INTO DOMVIK_WindowList (HouseID, iWindow, WindowID, Orientation, Area, Ufactor, SHGC,
                               Infiltration, SolarGainControl) VALUES
    (1, 0, 21, 'North', 5.00, 1.70, 0.40, 1.02, 1),
    (1, 1, 21, 'East', 4.00, 1.70, 0.40, 1.02, 1),
    (1, 2, 21, 'South', 7.00, 1.70, 0.40, 1.02, 1),
    (1, 3, 21, 'West', 4.00, 1.70, 0.40, 1.02, 1),
    (1, 4, -1, 'Skylight', 0.00, 0.00, 0.00, 0.00, 1),
    (2, 0, 22, 'North', 6.00, 1.65, 0.26, 1.02, 1),
    (2, 1, 22, 'East', 5.00, 1.65, 0.26, 1.02, 1),
    (2, 2, 22, 'South', 6.00, 1.65, 0.26, 1.02, 5),
    (2, 3, 22, 'West', 5.00, 1.65, 0.26, 1.02, 3),
    (2, 4, -1, 'Skylight', 0.00, 0.00, 0.00, 0.00, 1),
    (3, 0, 14, 'North', 4.00, 5.05, 0.64, 2.54, 2),
    (3, 1, 14, 'East', 3.00, 5.05, 0.64, 2.54, 2),
    (3, 2, 14, 'South', 5.00, 5.05, 0.64, 2.54, 2),
    (3, 3, 14, 'West', 3.00, 5.05, 0.64, 2.54, 2),
    (3, 4, -1, 'Skylight', 0.00, 0.00, 0.00, 0.00, 1),
    (4, 0, 18, 'North', 5.00, 2.78, 0.57, 1.52, 1),
    (4, 1, 18, 'East', 4.00, 2.78, 0.57, 1.52, 1),
    (4, 2, 18, 'South', 8.00, 2.78, 0.57, 1.52, 1),
    (4, 3, 18, 'West', 4.00, 2.78, 0.57, 1.52, 1),
    (4, 4, 36, 'Skylight', 1.44, 3.01, 0.35, 1.52, 1),
    (5, 0, 27, 'North', 4.50, 1.48, 0.38, 0.51, 1),
    (5, 1, 27, 'East', 4.00, 1.48, 0.38, 0.51, 1),
    (5, 2, 27, 'South', 6.50, 1.48, 0.38, 0.51, 1),
    (5, 3, 27, 'West', 4.00, 1.48, 0.38, 0.51, 1),
    (5, 4, -1, 'Skylight', 0.00, 0.00, 0.00, 0.00, 1);

INSERT INTO DOMVIK_ResultsList (ID, Name, HouseID, Description) VALUES
    (1, 'Cold Climates', 1, 'Example houses in heating climates'),
    (2, 'Cold Climates', 4, 'Example houses in heating climates');

COMMIT;
