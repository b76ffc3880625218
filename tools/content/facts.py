"""Numbers the game shares between its scenes, prefabs and levels."""

LEVELS = 25
VEHICLES = 4
IMPLEMENTS = [("Plough", "Plougher"), ("Seeder", "Seeder"), ("Sprayer", "Sprayer"), ("Harvester", "Harvester")]
CROPS = [("Wheat", "wheat"), ("Sunflower", "sunflower"), ("Corn", "corn"), ("Rice", "rice"), ("Cotton", "cotton")]
HAULING = {4, 9, 14, 19, 24}
PATCH = 4.0  # metres across a field patch
FIRST_CITY_LEVEL = 15
LEVEL_STEP = 200  # canvas units between level buttons on the mission strip
STRIP_WIDTH = 1200  # canvas units of the mission strip in view

# Paint and trim, and the build: (body length, body height, rear wheel radius, front wheel radius, cab).
TRACTOR_PAINT = [("#c8281e", "#f0f0f0"), ("#2e8b3a", "#f2d22e"), ("#2a5cb8", "#d8d8d8"), ("#e07a10", "#303030")]
TRACTOR_BUILD = [
    dict(length=3.4, hood=0.9, rear=0.75, front=0.5, cab=1.3, track=1.0),
    dict(length=3.6, hood=1.0, rear=0.8, front=0.55, cab=1.4, track=1.05),
    dict(length=3.8, hood=1.1, rear=0.85, front=0.6, cab=1.5, track=1.1),
    dict(length=4.0, hood=1.2, rear=0.9, front=0.7, cab=1.6, track=1.15),
]
SUSPENSION = 0.25

# What each tractor does, as its garage panel states it: top speed on flat ground (km/h) and power
# (hp). The driving model reads the same figures (content/assets/vehicles.json).
TRACTOR_FIGURES = [dict(topSpeed=24, power=60), dict(topSpeed=28, power=85), dict(topSpeed=32, power=110),
                   dict(topSpeed=36, power=140)]
# What the tractors cost: the prices the first run stores, which the garage shows and charges.
PRICES = [0, 2500, 3600, 4000]
REWARDS = [300 + 100 * L for L in range(LEVELS)]

START = (0.0, 0.05, 0.0)        # every level starts the tractor here, facing +Z, beside the door trigger
FARMER_START = (-6.0, 0.0, -5.0)
DOOR = (-2.1, 1.0, 0.0)
